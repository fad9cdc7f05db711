// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/rewrite_request.h"

#include "tests/support/foreign_save_cases.h"
#include "tests/support/save_layout.h"
#include "tests/support/temp_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zolt::testing {

// Drives StartRewrite and AnswerYes against a temporary save and checks both the notices shown and
// the bytes left on disk. The parameterized test prepares the possible file contents first, then
// starts the request, alters or removes the file while a question is pending, and answers it if
// the case says yes. The plain test covers requests that end at once in a notice. Printing a case
// by its name keeps failure messages readable.
void PrintTo(const ForeignSaveCase& foreignCase, std::ostream* out) {
    *out << foreignCase.name;
}

namespace {

class StartRewriteTest : public ::testing::TestWithParam<ForeignSaveCase> {};

// The start button's request as either window runs it, the question
// answered as the case says after the file is changed while it is open.
TEST_P(StartRewriteTest, AsksBeforeItWritesIntoAForeignSave) {
    const ForeignSaveCase& foreignCase = GetParam();
    TempDir dir;
    const std::filesystem::path save = dir / "SAVE.USG";
    Bytes before = WithLayoutDigits(PatternBytes(3100));
    if (foreignCase.foreign) {
        // Changed in before itself, so the copies taken from it below, changed and expected, carry
        // these two bytes as well.
        before[784] = ' ';
        before[785] = '7';
    }
    WriteBytes(save, before);
    Bytes changed = before;
    const std::string_view change = foreignCase.changeWhileAsking;
    // A change such as "10=A" puts 'A' at offset 10; only one character after the sign is used.
    // Without a sign, as in "removed" or an empty change, changed stays equal to before.
    if (const auto equals = change.find('='); equals != std::string_view::npos) {
        changed[std::stoul(std::string(change.substr(0, equals)))] =
            static_cast<unsigned char>(change[equals + 1]);
    }
    RewriteOptions options;
    Bytes expected = before;
    for (const int number : foreignCase.ticked) {
        // Options count from 1 and bits from 0, so option 1 sets bit 0. Each patch builds on the
        // previous result.
        options.set(std::size_t(number - 1));
        expected = PatchedByLayout(expected, number);
    }

    std::vector<std::string> shown;
    auto started = StartRewrite(save, options);
    if (auto* question = std::get_if<RewriteQuestion>(&started)) {
        shown.push_back(question->notice.text);
        EXPECT_EQ(question->notice.caption, "書き換え確認");
        EXPECT_EQ(question->notice.flags, MessageBoxFlags::IconQuestion | MessageBoxFlags::YesNo |
                                              MessageBoxFlags::DefaultButton2);
        EXPECT_EQ(ReadBytes(save), before) << "nothing is written while asking";
        if (change == "removed") {
            std::filesystem::remove(save);
        } else if (!change.empty()) {
            WriteBytes(save, changed);
        }
        // Any other answer just drops the question, leaving a single notice in shown.
        if (foreignCase.yes) {
            shown.push_back(AnswerYes(std::move(*question)).text);
        }
    } else {
        shown.push_back(std::get<Notice>(started).text);
    }
    // Comparing whole lists also catches a missing, extra or misordered notice.
    EXPECT_EQ(shown, std::vector<std::string>(foreignCase.shown.begin(), foreignCase.shown.end()));
    switch (foreignCase.after) {
    case After::Patched:
        EXPECT_EQ(ReadBytes(save), expected);
        break;
    case After::Kept:
        EXPECT_EQ(ReadBytes(save), before);
        break;
    case After::Changed:
        EXPECT_EQ(ReadBytes(save), changed);
        break;
    case After::Gone:
        EXPECT_FALSE(std::filesystem::exists(save))
            << "a file removed while asking is not made again";
        break;
    }
}

// GoogleTest needs these names unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(ForeignSaveCases, StartRewriteTest, ::testing::ValuesIn(ForeignSaveCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A refusal before anything is opened for writing ends the request with its
// notice and no question.
TEST(StartRewrite, EndsARefusedRequestWithItsNotice) {
    TempDir dir;
    const std::filesystem::path save = dir / "SAVE.USG";
    const Bytes before = WithLayoutDigits(PatternBytes(3100));
    WriteBytes(save, before);
    struct Refused {
        std::filesystem::path name;
        RewriteOptions options;
        Notice notice;
    };
    for (const Refused& refused : {Refused{"", Options({1}), Notices::NoFile},
                                   Refused{save, RewriteOptions{}, Notices::NoOption},
                                   Refused{dir / "NONE.USG", Options({1}), Notices::NoFile}}) {
        const auto started = StartRewrite(refused.name, refused.options);
        // Must stop here on failure, since std::get below would throw if a question came back.
        ASSERT_TRUE(std::holds_alternative<Notice>(started)) << refused.name;
        EXPECT_EQ(std::get<Notice>(started), refused.notice) << refused.name;
    }
    EXPECT_EQ(ReadBytes(save), before);
}

} // namespace
} // namespace zolt::testing
