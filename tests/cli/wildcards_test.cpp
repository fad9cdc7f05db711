// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/wildcards.h"

#include <gtest/gtest.h>

#include <string>

namespace zolt {
namespace {

struct WildcardCase {
    std::wstring name;
    std::wstring pattern;
    bool matches;
};

// What a wildcard reaches is only what it names: the long name alone counts,
// whatever short 8.3 name Windows gave the file (SAVE01~1.USG for
// SAVE01.USGold matches *.USG).
TEST(MatchesWildcard, TakesOnlyTheLongNamesThatMatch) {
    const WildcardCase cases[] = {
        {L"SAVE01.USG", L"*.USG", true},
        {L"save01.usg", L"*.USG", true}, // case ignored
        {L"SAVE01.USGold", L"*.USG", false},
        {L"SAVE01.USG_old", L"*.USG", false},
        {L"x.USGX", L"*.USG", false},
        {L"SAVE01.USG.bak", L"*.USG", false},
        {L".USG", L"*.USG", true},      // a star takes none too
        {L"A.USG.USG", L"*.USG", true}, // ... or more than it first tried
        {L"AXBYC", L"A*B*C", true},
        {L"ACB", L"A*B*C", false},
        {L"セーブ 2.USG", L"セーブ ?.USG", true},
        {L"セーブ 10.USG", L"セーブ ?.USG", false},
        {L"セーブ .USG", L"セーブ ?.USG", false}, // a question mark takes one
        {L"\xd83d\xde00.USG", L"??.USG", true},   // one unit each, as Windows counts
        {L"\xd83d\xde00.USG", L"?.USG", false},
        {L"README", L"*.*", false},
        {L"A", L"", false},
        {L"", L"*", true},
    };
    for (const WildcardCase& wildcard : cases) {
        EXPECT_EQ(MatchesWildcard(wildcard.name, wildcard.pattern), wildcard.matches)
            << ::testing::PrintToString(wildcard.name) << " against "
            << ::testing::PrintToString(wildcard.pattern);
    }
}

} // namespace
} // namespace zolt
