// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>
#include <vector>

// What the start button of either window does with a save in which a value to
// be overwritten may not hold digits: the cases that both windows' tests run.
namespace zolt::testing {

inline constexpr std::string_view ForeignQuestionText =
    "シナリオ１５～２５の\nセーブデータではないようです\n（オフセット 784 が\n数字ではなく 20\u00a0"
    "37）。\nこのまま書き換えますか？";
inline constexpr std::string_view DoneText = "書き換えが終了しました";
inline constexpr std::string_view FileChangedText =
    "確認中にファイルが変更されました。\nファイルを選び直してください";

// What the save holds afterwards: the ticked options' digits, the bytes from
// before, or what was written into it while the question was open; or no
// file at all, when it was removed then.
enum class After { Patched, Kept, Changed, Gone };

struct ForeignSaveCase {
    const char* name; // a test's name: letters and digits
    std::vector<int> ticked;
    bool foreign;                        // option 3's second value, at 784, holds " 7"
    bool yes;                            // the answer to the question, if asked
    // While the question is open: "" nothing, else the byte changed (an
    // offset and its new value, "784=X"), or "removed"
    std::string_view changeWhileAsking;
    std::vector<std::string_view> shown; // the texts of the boxes, in order
    After after;
};

inline const std::vector<ForeignSaveCase> ForeignSaveCases{
    {"SaveOfScenarios15To25", {3, 16}, false, false, "", {DoneText}, After::Patched},
    {"ForeignValueTickedNo", {3, 16}, true, false, "", {ForeignQuestionText}, After::Kept},
    {"ForeignValueTickedYes",
     {3, 16},
     true,
     true,
     "",
     {ForeignQuestionText, DoneText},
     After::Patched},
    {"ForeignValueNotTicked", {1, 16}, true, false, "", {DoneText}, After::Patched},
    {"FileChangedBeforeYes",
     {3, 16},
     true,
     true,
     "784=X",
     {ForeignQuestionText, FileChangedText},
     After::Changed},
    {"Byte0ChangedBeforeYes",
     {3, 16},
     true,
     true,
     "0=Z",
     {ForeignQuestionText, FileChangedText},
     After::Changed},
    {"UntickedMoneyChangedBeforeYes",
     {3},
     true,
     true,
     "29=2",
     {ForeignQuestionText, FileChangedText},
     After::Changed},
    {"FileRemovedBeforeYes",
     {3, 16},
     true,
     true,
     "removed",
     {ForeignQuestionText, FileChangedText},
     After::Gone},
};

} // namespace zolt::testing
