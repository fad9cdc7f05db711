/*
 * Checks how ParseOptionList turns a list of option numbers and ranges into a set of options, or
 * refuses it. Each row of the table at the end pairs a list with the expected bits, or with null
 * for a refusal, and the one test body runs once per row. A refused list must give an empty
 * result, not a partial set.
 */
#include "option_list.h"

#include <gtest/gtest.h>

namespace zolt {
namespace {

struct ListCase {
    const char* list;
    const char* chosen; // option numbers as a bit string, option 16 first; null: refused
};

class OptionList : public ::testing::TestWithParam<ListCase> {};

// The null check has to come first, since building RewriteOptions from a null string is undefined.
TEST_P(OptionList, ParsesNumbersAndRangesOrRefuses) {
    const ListCase& listCase = GetParam();
    const auto options = ParseOptionList(listCase.list);
    if (!listCase.chosen) {
        EXPECT_FALSE(options) << "'" << listCase.list << "' must be refused";
        return;
    }
    ASSERT_TRUE(options) << "'" << listCase.list << "' must be accepted";
    EXPECT_EQ(*options, RewriteOptions(listCase.chosen));
}

// Without a name generator the cases are named by their index, so inserting a row renames those
// after it.
INSTANTIATE_TEST_SUITE_P(
    Lists, OptionList,
    ::testing::Values(ListCase{"1", "0000000000000001"}, ListCase{"16", "1000000000000000"},
                      ListCase{"1-15,16", "1111111111111111"}, ListCase{"3,3", "0000000000000100"},
                      ListCase{"2-4,9", "0000000100001110"}, ListCase{"5-5", "0000000000010000"},
                      ListCase{"", nullptr}, ListCase{"0", nullptr}, ListCase{"17", nullptr},
                      ListCase{"1,", nullptr}, ListCase{",1", nullptr}, ListCase{"4-2", nullptr},
                      ListCase{"1-", nullptr}, ListCase{"-3", nullptr}, ListCase{"1 ,2", nullptr},
                      ListCase{"a", nullptr}, ListCase{"1-2-3", nullptr},
                      ListCase{"99999999999999999999", nullptr}));

} // namespace
} // namespace zolt
