// SPDX-License-Identifier: GPL-3.0-or-later
#include "rewrite/patch_table.h"

#include "tests/support/save_layout.h"
#include "tests/support/temp_files.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace zolt {
namespace {

using testing::PatternBytes;

// The bytes option n must write, as the save layout has them.
std::map<std::size_t, unsigned char> ExpectedWrites(std::size_t number) {
    std::map<std::size_t, unsigned char> writes;
    for (const testing::LayoutWrite& write : testing::LayoutWritesOf(int(number))) {
        // Spreads each run of digits over single offsets: "60000" at 29 becomes the five entries
        // 29 to 33.
        for (std::size_t digit = 0; digit < write.digits.size(); ++digit) {
            writes[write.offset + digit] = static_cast<unsigned char>(write.digits[digit]);
        }
    }
    return writes;
}

// Needs PatternBytes to give exactly SaveBlockSize bytes: fewer would leave part of the block
// unset, more would run past its end.
SaveBlock PatternBlock() {
    const auto bytes = PatternBytes(SaveBlockSize);
    SaveBlock block;
    std::copy(bytes.begin(), bytes.end(), block.begin());
    return block;
}

// Offsets at which two blocks differ.
std::set<std::size_t> Differences(const SaveBlock& a, const SaveBlock& b) {
    // A write of the value already there does not show here, so tests that expect a set of offsets
    // need pattern bytes that differ from the digits written.
    std::set<std::size_t> offsets;
    for (std::size_t offset = 0; offset < SaveBlockSize; ++offset) {
        if (a[offset] != b[offset]) {
            offsets.insert(offset);
        }
    }
    return offsets;
}

class EachOption : public ::testing::TestWithParam<std::size_t> {};

TEST_P(EachOption, WritesExactlyItsDigitsAndNothingElse) {
    const std::size_t number = GetParam();
    const SaveBlock before = PatternBlock();
    SaveBlock block = before;
    PatchSaveBlock(block, testing::Options({int(number)}));

    const auto expected = ExpectedWrites(number);
    std::set<std::size_t> expectedOffsets;
    for (const auto& [offset, byte] : expected) {
        expectedOffsets.insert(offset);
        EXPECT_EQ(block[offset], byte) << "offset " << offset;
    }
    // Comparing whole sets catches a stray write as well as a missing one; the loop above checks
    // only the expected offsets.
    EXPECT_EQ(Differences(before, block), expectedOffsets);
}

// Range leaves out its end, so 17 makes 16 the last option.
INSTANTIATE_TEST_SUITE_P(Options1To16, EachOption, ::testing::Range<std::size_t>(1, 17),
                         [](const auto& info) { return "Option" + std::to_string(info.param); });

TEST(PatchSaveBlock, NoOptionLeavesTheBlockAsItWas) {
    const SaveBlock before = PatternBlock();
    SaveBlock block = before;
    PatchSaveBlock(block, RewriteOptions{});
    EXPECT_EQ(block, before);
}

TEST(PatchSaveBlock, AllOptionsOnZerosWrite155BytesBetween29And2843) {
    // Digits are written as characters, and even '0' is not a zero byte, so on a zeroed block
    // every nonzero byte is a written one.
    SaveBlock block{};
    PatchSaveBlock(block, RewriteOptions{}.set());

    std::size_t nines = 0;
    std::size_t written = 0;
    for (std::size_t offset = 0; offset < SaveBlockSize; ++offset) {
        if (block[offset] == 0) {
            continue;
        }
        ++written;
        nines += block[offset] == '9';
        EXPECT_GE(offset, 29u);
        EXPECT_LE(offset, 2843u);
    }
    // The 155 bytes are 150 nines and the five characters of "60000" at offsets 29 to 33.
    EXPECT_EQ(written, 155u);
    EXPECT_EQ(nines, 150u);
    EXPECT_EQ(std::string(block.begin() + 29, block.begin() + 34), "60000");
}

TEST(PatchSaveBlock, OverwritesWhateverThePositionsHeld) {
    // One filler, 0x35, is itself the digit '5': what a position held must not affect the result.
    for (const unsigned char filler : {0x00, 0x20, 0x35, 0xff}) {
        SaveBlock block;
        block.fill(filler);
        PatchSaveBlock(block, testing::Options({16}));
        EXPECT_EQ(std::string(block.begin() + 29, block.begin() + 34), "60000")
            << "filler " << int(filler);
        // Offsets 28 and 34 are the neighbours on either side of the five written bytes and must
        // keep the filler.
        EXPECT_EQ(block[28], filler);
        EXPECT_EQ(block[34], filler);
    }
}

TEST(PatchSaveBlock, ASetChangesTheUnionOfItsOptionsAndASecondRunNothing) {
    const RewriteOptions sets[] = {testing::Options({1, 2}), testing::Options({3, 16}),
                                   testing::Options({1, 8, 15, 16}), RewriteOptions{}.set()};
    for (const RewriteOptions& options : sets) {
        const SaveBlock before = PatternBlock();
        std::set<std::size_t> united;
        for (std::size_t number = 1; number <= OptionCount; ++number) {
            // Options are numbered from 1 and bits from 0, so option 16 is bit 15.
            if (options.test(number - 1)) {
                for (const auto& [offset, byte] : ExpectedWrites(number)) {
                    // A set, so an offset that two options share counts once.
                    united.insert(offset);
                }
            }
        }
        SaveBlock once = before;
        PatchSaveBlock(once, options);
        EXPECT_EQ(Differences(before, once), united) << options;

        // Patching puts fixed digits in place whatever was there, so a second run with the same
        // options must find nothing left to change.
        SaveBlock twice = once;
        PatchSaveBlock(twice, options);
        EXPECT_EQ(twice, once) << options;
    }
}

} // namespace
} // namespace zolt
