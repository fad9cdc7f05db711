// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rewrite/notice.h"
#include "rewrite/save_fields.h"
#include "rewrite/text_conversion.h"

#include <string>
#include <string_view>

// The texts that only the windows show; the options' texts and the notices
// that the core returns are the core's. The window tests hold their own copy,
// so that a text that changes here, or a copy that drifts, fails a test.
namespace zolt::WindowTexts {

inline constexpr std::string_view Title = "KORVENHAL-三つの指輪-";
inline constexpr std::string_view GameTitle = "ＫＯＲＶＥＮＨＡＬ　～三つの指輪～"; // Label1
inline constexpr std::string_view ToolTitle = "改造プログラム";                     // Label2
inline constexpr std::string_view Version = "Ver 1.00";                             // Label3
inline constexpr std::string_view CopyFirst =
    "書き換える前にセーブデータをコピーしておいてください"; // Label4
inline constexpr std::string_view ScenariosOnly =
    "（このプログラムはシナリオ１５～２５専用です）"; // Label5

inline constexpr std::string_view StartCaption = "書き換え開始"; // Button1
inline constexpr std::string_view StartHint = "書き換えを開始します";
inline constexpr std::string_view FinishCaption = "書き換え終了"; // Button2
inline constexpr std::string_view FinishHint = "書き換えを終了します";

// The Win32 resource script holds its own copy of the menu.
inline constexpr std::string_view FileMenu = "File(&F)";
inline constexpr std::string_view OpenItem = "Open(&O)";
inline constexpr std::string_view OpenShortcut = "Ctrl+O";
inline constexpr std::string_view HelpMenu = "Help(&H)";
inline constexpr std::string_view HelpItem = "ヘルプ";
inline constexpr std::string_view HelpShortcut = "F1";

inline constexpr std::string_view ChosenFileLabel = "指定ファイル"; // status panel 0
inline constexpr std::string_view StatusHint = "選択したファイル名が表示されます";

inline constexpr std::string_view OpenFilterName = "セーブデータ(*.usg)";
inline constexpr std::string_view OpenFilterPattern = "*.USG";

// Asked by the finish button, with MessageBoxFlags::IconQuestion | YesNo.
inline constexpr std::string_view FinishQuestion = "作業を終了しますか？";
inline constexpr std::string_view FinishQuestionCaption = "終了";

// Names the first value to be overwritten that is not all digits. No is the
// default, so that Enter pressed by habit keeps the save; a no-break space
// keeps the bytes on one line of the box.
inline Notice ForeignSaveQuestion(const SaveField& field) {
    return {"シナリオ１５～２５の\nセーブデータではないようです\n（オフセット " +
                std::to_string(field.offset) + " が\n数字ではなく " +
                HexBytes(field.bytes, "\u00a0") + "）。\nこのまま書き換えますか？",
            "書き換え確認",
            MessageBoxFlags::IconQuestion | MessageBoxFlags::YesNo |
                MessageBoxFlags::DefaultButton2};
}

// Served from ZOLT.html: the Qt window goes to the anchor "context-1", the
// Win32 one opens the page at its start, which is where that anchor is.
inline constexpr std::string_view HelpFile = "ZOLT.hlp";
inline constexpr int HelpContext = 1;

// The help document is missing or, on Windows, the system opened nothing for
// it. Win32 names the document's path, under whatever folder zolt was put in
// (hence VisibleName); the Qt window, which looks in several, the help file.
inline std::string HelpMissing(std::string_view file) {
    return "ヘルプファイル " + VisibleName(file) + " が見つかりません。";
}
inline std::string HelpNotOpened(std::string_view file) {
    return "ヘルプファイル " + VisibleName(file) + " を開けませんでした。";
}

// Shown for an exception that carries no message of its own.
inline constexpr std::string_view UnknownError = "原因不明のエラーが発生しました";

// Said when a dropped file's name cannot be carried to the file system.
inline const Notice UnusableName{"このファイル名は使えません", "ファイルオープンエラー",
                                 MessageBoxFlags::Ok | MessageBoxFlags::IconError};

// Said when a drop carries several files, a folder, or what is no file of
// this computer (another computer's, a web page): it chooses nothing.
inline const Notice DropOneFile{
    "ファイルは一つだけドロップしてください\n（指定ファイルは変わっていません）",
    "ファイルオープンエラー", MessageBoxFlags::Ok | MessageBoxFlags::IconError};
inline const Notice DropNoFolder{
    "フォルダではなく\nファイルをドロップしてください\n（指定ファイルは変わっていません）",
    "ファイルオープンエラー", MessageBoxFlags::Ok | MessageBoxFlags::IconError};
inline const Notice DropNotHere{
    "ドロップできるのは\nこのコンピュータのファイルだけです\n（指定ファイルは変わっていません）",
    "ファイルオープンエラー", MessageBoxFlags::Ok | MessageBoxFlags::IconError};

} // namespace zolt::WindowTexts
