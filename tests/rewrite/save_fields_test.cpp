// SPDX-License-Identifier: GPL-3.0-or-later
#include "rewrite/save_fields.h"

#include "tests/support/save_layout.h"

#include <gtest/gtest.h>

namespace zolt {
namespace {

// Every byte is a digit, so no option finds a foreign value until a test plants one.
SaveBlock DigitBlock() {
    SaveBlock block;
    block.fill('5');
    return block;
}

// The bytes on either side of '0' to '9' are not digits.
TEST(SaveFields, OnlyAsciiDigitsAreDigits) {
    // "/9" and "0:" each hold one real digit, so a check of only the first or only the last byte
    // would fail. The 0xff bytes are negative where char is signed and must still be refused.
    const std::pair<const char*, bool> cases[] = {
        {"09", true}, {"/9", false}, {"0:", false}, {" 7", false}, {"\xff\xff", false}};
    for (const auto& [bytes, digits] : cases) {
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // argument.
        EXPECT_EQ((SaveField{0, bytes}.digits()), digits) << bytes;
    }
}

TEST(SaveFields, AForeignFieldCountsOnlyForTheOptionsThatWouldOverwriteIt) {
    SaveBlock block = DigitBlock();
    block[testing::LayoutWritesOf(3)[1].offset + 1] = ' '; // option 3, second value, second digit
    RewriteOptions third;
    third.set(2);
    const auto field = FirstForeignField(block, third);
    ASSERT_TRUE(field);
    // The planted space is at 785, but the field is reported from its start at 784 with both
    // bytes: '5' is 35 and the space is 20.
    EXPECT_EQ(field->offset, 784u);
    EXPECT_EQ(HexBytes(field->bytes), "35 20");

    RewriteOptions others = RewriteOptions{}.set();
    others.reset(2);
    EXPECT_FALSE(FirstForeignField(block, others));
    EXPECT_FALSE(FirstForeignField(DigitBlock(), RewriteOptions{}.set()));
}

TEST(SaveFields, TheMoneyIsOneFieldOfFiveBytes) {
    // The option is an index from 0 here, so 15 means option 16.
    const std::vector<SaveField> money = FieldsOf(DigitBlock(), 15);
    ASSERT_EQ(money.size(), 1u);
    EXPECT_EQ(money[0].offset, 29u);
    EXPECT_EQ(money[0].bytes, "55555");
}

} // namespace
} // namespace zolt
