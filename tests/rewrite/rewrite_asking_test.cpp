// SPDX-License-Identifier: GPL-3.0-or-later
#include "rewrite_asking.h"

#include "save_layout.h"
#include "temp_files.h"

#include <gtest/gtest.h>

namespace zolt {
namespace {

using testing::Bytes;
using testing::PatternBytes;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

// A save of scenarios 15 to 25: digits at every value of the layout.
Bytes SaveWithDigits() {
    return testing::WithLayoutDigits(PatternBytes(SaveBlockSize + 100));
}

// The bytes with the writes of option 3 and the money made.
Bytes WithThirdAndMoney(const Bytes& bytes) {
    return testing::PatchedByLayout(testing::PatchedByLayout(bytes, 3), 16);
}

const RewriteOptions ThirdAndMoney = RewriteOptions{}.set(2).set(15);

class RewriteSaveFileAskingTest : public ::testing::Test {
protected:
    TempDir dir;
    const std::filesystem::path save = dir / "SAVE.USG";
    int hookRuns = 0;
    const BeforeWrite countHook = [this](const SaveBlock&, SaveFile&) {
        ++hookRuns;
        return std::optional<Notice>();
    };
};

TEST_F(RewriteSaveFileAskingTest, ASaveWithDigitsIsRewrittenWithoutAQuestion) {
    const Bytes before = SaveWithDigits();
    WriteBytes(save, before);
    int questions = 0;
    const auto confirm = [&](const SaveField&) { return ++questions, true; };

    EXPECT_EQ(RewriteSaveFileAsking(save, ThirdAndMoney, confirm, countHook), Notices::Done);
    EXPECT_EQ(questions, 0);
    EXPECT_EQ(hookRuns, 1);
    EXPECT_EQ(ReadBytes(save), WithThirdAndMoney(before));
}

// Another rewrite can take the file while the question is open, and the hook
// (the driver's backup) runs only on the open that writes.
TEST_F(RewriteSaveFileAskingTest, AsksAboutTheFirstForeignValueWithTheFileFree) {
    Bytes before = SaveWithDigits();
    before[784] = ' ';
    WriteBytes(save, before);
    for (const bool yes : {false, true}) {
        std::vector<SaveField> asked;
        hookRuns = 0;
        const auto confirm = [&](const SaveField& field) {
            asked.push_back(field);
            SaveFile other;
            EXPECT_EQ(other.Open(save, SaveAccess::Update), std::nullopt) << "no lock is held";
            EXPECT_EQ(hookRuns, 0);
            return yes;
        };
        const std::optional<Notice> notice =
            RewriteSaveFileAsking(save, ThirdAndMoney, confirm, countHook);
        EXPECT_EQ(asked, (std::vector<SaveField>{{784, " 1"}}));
        if (yes) {
            EXPECT_EQ(notice, Notices::Done);
            EXPECT_EQ(hookRuns, 1);
            EXPECT_EQ(ReadBytes(save), WithThirdAndMoney(before));
        } else {
            EXPECT_EQ(notice, std::nullopt);
            EXPECT_EQ(hookRuns, 0);
            EXPECT_EQ(ReadBytes(save), before);
        }
    }
}

// Any value to be overwritten that changed while asking makes the answer
// void, a foreign one or one that held digits, even when it holds digits now.
TEST_F(RewriteSaveFileAskingTest, AFileChangedWhileAskingIsLeftAsChanged) {
    const std::pair<std::size_t, const char*> changes[] = {{784, "X"}, {784, "2"}, {29, "2"}};
    for (const auto& [offset, byte] : changes) {
        Bytes before = SaveWithDigits();
        before[784] = ' ';
        WriteBytes(save, before);
        Bytes changed = before;
        changed[offset] = static_cast<unsigned char>(*byte);
        const auto confirm = [&](const SaveField&) {
            WriteBytes(save, changed);
            return true;
        };
        hookRuns = 0;
        EXPECT_EQ(RewriteSaveFileAsking(save, ThirdAndMoney, confirm, countHook),
                  Notices::FileChanged)
            << offset << " " << byte;
        EXPECT_EQ(hookRuns, 0);
        EXPECT_EQ(ReadBytes(save), changed);
    }
}

} // namespace
} // namespace zolt
