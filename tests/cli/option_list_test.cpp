// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/option_list.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

namespace zolt {
namespace {

// Feeds ParseOptionList a table of option lists and checks either the set of options it returns or
// that it returns nothing. The table is in INSTANTIATE_TEST_SUITE_P at the end; each ListCase in
// it becomes one run of the TEST_P body, named by CaseName. A null chosen marks a list to be
// refused, and the test, the name and the printed form all branch on it.
struct ListCase {
    const char* list;
    const char* chosen; // option numbers as a bit string, option 16 first; null: refused
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ListCase.
void PrintTo(const ListCase& listCase, std::ostream* out) {
    *out << "'" << listCase.list << "' -> " << (listCase.chosen ? listCase.chosen : "refused");
}

// "2-4,9" becomes "2to4_9"; the index keeps names apart that read alike.
std::string CaseName(const ::testing::TestParamInfo<ListCase>& info) {
    // The empty list, case 6, adds no characters of its own and becomes "6__refused".
    std::string name = std::to_string(info.index) + "_";
    for (const char* c = info.param.list; *c; ++c) {
        // Test names may hold only ASCII letters, digits and underscores. The cast matters because
        // isdigit is undefined for a negative char.
        name += std::isdigit(static_cast<unsigned char>(*c)) ? std::string(1, *c)
                : *c == ','                                  ? std::string("_")
                : *c == '-'                                  ? std::string("to")
                                                             : std::string("x");
    }
    return name + (info.param.chosen ? "" : "_refused");
}

class OptionList : public ::testing::TestWithParam<ListCase> {};

TEST_P(OptionList, ParsesNumbersAndRangesOrRefuses) {
    const ListCase& listCase = GetParam();
    const auto options = ParseOptionList(listCase.list);
    if (!listCase.chosen) {
        EXPECT_FALSE(options) << "'" << listCase.list << "' must be refused";
        return;
    }
    // ASSERT, not EXPECT: the next line dereferences the result.
    ASSERT_TRUE(options) << "'" << listCase.list << "' must be accepted";
    // The leftmost character is the highest bit, and option n is bit n - 1: "2-4,9" sets bits 1,
    // 2, 3 and 8, hence 0000000100001110.
    EXPECT_EQ(*options, RewriteOptions(listCase.chosen));
}

// A number given twice counts once, while a falling range is refused. The twenty nines exceed 64
// bits, so they must not wrap round to a number that looks valid.
INSTANTIATE_TEST_SUITE_P(
    Lists, OptionList,
    ::testing::Values(ListCase{"1", "0000000000000001"}, ListCase{"16", "1000000000000000"},
                      ListCase{"1-15,16", "1111111111111111"}, ListCase{"3,3", "0000000000000100"},
                      ListCase{"2-4,9", "0000000100001110"}, ListCase{"5-5", "0000000000010000"},
                      ListCase{"", nullptr}, ListCase{"0", nullptr}, ListCase{"17", nullptr},
                      ListCase{"1,", nullptr}, ListCase{",1", nullptr}, ListCase{"4-2", nullptr},
                      ListCase{"1-", nullptr}, ListCase{"-3", nullptr}, ListCase{"1 ,2", nullptr},
                      ListCase{"a", nullptr}, ListCase{"1-2-3", nullptr},
                      ListCase{"99999999999999999999", nullptr}),
    CaseName);

} // namespace
} // namespace zolt
