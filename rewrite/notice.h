// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

namespace zolt {

// Win32's MB_ values, which the Win32 window passes on as they are and the Qt
// window maps to its own icons and buttons.
namespace MessageBoxFlags {
inline constexpr std::uint32_t Ok = 0x00;
inline constexpr std::uint32_t YesNo = 0x04;
inline constexpr std::uint32_t IconError = 0x10;
inline constexpr std::uint32_t IconQuestion = 0x20;
inline constexpr std::uint32_t IconWarning = 0x30;
inline constexpr std::uint32_t IconInformation = 0x40;
// The second button (No) is the default, which Enter and Space answer.
inline constexpr std::uint32_t DefaultButton2 = 0x100;
} // namespace MessageBoxFlags

// A message box to show. A longer text breaks its own lines between phrases,
// where a box would break inside a word. Texts are owned, so that one built at
// run time (naming an offset, say) stays whole wherever it is passed.
struct Notice {
    std::string text;
    std::string caption;
    std::uint32_t flags;

    friend bool operator==(const Notice&, const Notice&) = default;
};

namespace Notices {
using namespace MessageBoxFlags;
inline const Notice NoFile{"ファイル名が指定されてません", "ファイルオープンエラー",
                           Ok | IconError};
inline const Notice NoOption{"一つもチェックされてません", "チェックエラー", Ok | IconError};
inline const Notice Done{"書き換えが終了しました", "完了", Ok | IconWarning};
inline const Notice OpenFailed{"ファイルを開けませんでした", "ファイルオープンエラー",
                               Ok | IconError};
inline const Notice TooSmall{"ファイルが小さすぎます（3014バイト未満）", "ファイルサイズエラー",
                             Ok | IconError};
inline const Notice ReadFailed{"ファイルを読み込めませんでした", "ファイル読み込みエラー",
                               Ok | IconError};
inline const Notice WriteFailed{"ファイルに書き込めませんでした", "ファイル書き込みエラー",
                                Ok | IconError};
inline const Notice WriteUndone{"ファイルに書き込めませんでした。\nファイルは元のままです",
                                "ファイル書き込みエラー", Ok | IconError};
inline const Notice NotConfirmed{
    "ファイルに書き込みましたが、\nディスクに保存されたことを\n確かめられませんでした",
    "ファイル書き込みエラー", Ok | IconError};
inline const Notice Busy{"ファイルが他のプログラムで使用中です。\nしばらくしてからやり直してください",
                         "ファイルオープンエラー", Ok | IconError};
// The file no longer held what the question about it showed.
inline const Notice FileChanged{"確認中にファイルが変更されました。\nファイルを選び直してください",
                                "ファイル変更エラー", Ok | IconError};
// Another program wrote to the file between its read and the write.
inline const Notice ChangedWhileRewriting{
    "書き換えの途中で、ほかのプログラムが\nファイルを変更しました。\n"
    "ファイルはそのプログラムが残したままです",
    "ファイル変更エラー", Ok | IconError};
// The rewritten file lost its name to another one while it was written.
inline const Notice Replaced{
    "書き換えましたが、\nその間にほかのプログラムが\nファイルを置き換えました。\n"
    "今のファイルは書き換えていません",
    "ファイル変更エラー", Ok | IconError};
inline const Notice BackupFailed{"バックアップを作成できませんでした", "バックアップエラー",
                                 Ok | IconError};
inline const Notice LockFailed{
    "ファイルをロックできませんでした。\n"
    "ローカルのディスクにコピーしてから\n書き換えてください",
    "ファイルオープンエラー", Ok | IconError};
} // namespace Notices

} // namespace zolt
