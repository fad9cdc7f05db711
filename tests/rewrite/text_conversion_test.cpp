// SPDX-License-Identifier: GPL-3.0-or-later
#include "rewrite/text_conversion.h"

#include "tests/support/name_displays.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

namespace zolt {
namespace {

constexpr char Fffd[] = "\xef\xbf\xbd";

std::string Replacements(int count) {
    std::string text;
    for (int index = 0; index < count; ++index) {
        text += Fffd;
    }
    return text;
}

// The cases of RFC 3629 and of Unicode's advice on replacement (each longest
// start of a sequence that could have become a character is one U+FFFD),
// which Python's and browsers' decoders follow too.
TEST(ValidUtf8, KeepsWhatIsValidAndReplacesEachIllFormedSequence) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"SAVE01.USG", "SAVE01.USG"},
        {"セーブ 01.USG", "セーブ 01.USG"},
        {"\xc2\x80 \xdf\xbf", "\xc2\x80 \xdf\xbf"},                 // U+0080, U+07FF
        {"\xe0\xa0\x80 \xed\x9f\xbf", "\xe0\xa0\x80 \xed\x9f\xbf"}, // U+0800, U+D7FF
        {"\xee\x80\x80 \xef\xbf\xbf", "\xee\x80\x80 \xef\xbf\xbf"}, // U+E000, U+FFFF
        {"\xf0\x90\x80\x80 \xf4\x8f\xbf\xbf",
         "\xf0\x90\x80\x80 \xf4\x8f\xbf\xbf"}, // U+10000, U+10FFFF
        {"a\xff"
         "b",
         "a" + Replacements(1) + "b"},
        {"\xc0\xaf", Replacements(2)},         // overlong '/'
        {"\xc1\xbf", Replacements(2)},         // overlong U+007F
        {"\xe0\x80\x80", Replacements(3)},     // overlong U+0000
        {"\xe0\x9f\xbf", Replacements(3)},     // overlong U+07FF
        {"\xf0\x80\x80\x80", Replacements(4)}, // overlong U+0000
        {"\xf0\x8f\xbf\xbf", Replacements(4)}, // overlong U+FFFF
        {"\xed\xa0\x80", Replacements(3)},     // surrogate U+D800
        {"\xed\xbf\xbf", Replacements(3)},     // surrogate U+DFFF
        {"\xf4\x90\x80\x80", Replacements(4)}, // U+110000
        {"\xf5\x80\x80\x80", Replacements(4)}, // no such lead byte
        {"\x80", Replacements(1)},             // a continuation alone
        {"\xe3\x81", Replacements(1)},         // cut short at the end
        {"\xe3\x81"
         "a",
         Replacements(1) + "a"}, // cut short before ASCII
        {"\xf0\x9f\x98"
         "\xe3\x81\x82",
         Replacements(1) + "\xe3\x81\x82"},
        {"\xe3\x81\xe3\x81\x82", Replacements(1) + "\xe3\x81\x82"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(ValidUtf8(text), expected) << text;
    }
}

// The windows' form and the driver's, each in a folder as every name comes.
TEST(NameDisplays, ShowEachNameAsTheTableSays) {
    const std::string folder = "/saves/";
    for (const testing::NameDisplay& display : testing::NameDisplays) {
        const std::string name = folder + std::string(display.name);
        EXPECT_EQ(VisibleName(name), folder + std::string(display.shown)) << display.what;
        EXPECT_EQ(ShellName(name), testing::InFolder(folder, display.line)) << display.what;
    }
}

// Names that differ by a character that shows nothing, or by one that shows
// as the mark of another, never show alike.
TEST(NameDisplays, NoTwoNamesShowAlike) {
    std::map<std::string, std::string_view> windows;
    std::map<std::string, std::string_view> lines;
    for (const testing::NameDisplay& display : testing::NameDisplays) {
        const auto [window, newInWindows] =
            windows.emplace(VisibleName(display.name), display.what);
        EXPECT_TRUE(newInWindows) << display.what << " shows as " << window->second;
        const auto [line, newInLines] = lines.emplace(ShellName(display.name), display.what);
        EXPECT_TRUE(newInLines) << display.what << " prints as " << line->second;
    }
}

std::string Utf8Of(char32_t code) {
    if (code < 0x800) {
        return {char(0xc0 | code >> 6), char(0x80 | (code & 0x3f))};
    }
    if (code < 0x10000) {
        return {char(0xe0 | code >> 12), char(0x80 | (code >> 6 & 0x3f)),
                char(0x80 | (code & 0x3f))};
    }
    return {char(0xf0 | code >> 18), char(0x80 | (code >> 12 & 0x3f)),
            char(0x80 | (code >> 6 & 0x3f)), char(0x80 | (code & 0x3f))};
}

// The first and last code point of each range of characters that show
// nothing, Unicode 15's default ignorable code points and format characters
// (the controls of the text's direction among them), and the characters on
// either side, which show as they are but for the paragraph separator.
TEST(VisibleName, ShowsEachCharacterThatShowsNothingAndOnlyThose) {
    // clang-format off
    const std::pair<char32_t, char32_t> invisible[] = {
        {0x00ad, 0x00ad}, {0x034f, 0x034f}, {0x0600, 0x0605}, {0x061c, 0x061c},
        {0x06dd, 0x06dd}, {0x070f, 0x070f}, {0x0890, 0x0891}, {0x08e2, 0x08e2},
        {0x115f, 0x1160}, {0x17b4, 0x17b5}, {0x180b, 0x180f}, {0x200b, 0x200f},
        {0x202a, 0x202e}, {0x2060, 0x206f}, {0x3164, 0x3164}, {0xfe00, 0xfe0f},
        {0xfeff, 0xfeff}, {0xffa0, 0xffa0}, {0xfff0, 0xfffb}, {0x110bd, 0x110bd},
        {0x110cd, 0x110cd}, {0x13430, 0x1343f}, {0x1bca0, 0x1bca3}, {0x1d173, 0x1d17a},
        {0xe0000, 0xe0fff},
    };
    // clang-format on
    const auto isInvisible = [&](char32_t code) {
        return code == 0x2029 || std::ranges::any_of(invisible, [&](const auto& range) {
                   return range.first <= code && code <= range.second;
               });
    };
    for (const auto& [first, last] : invisible) {
        for (const char32_t code : {char32_t(first - 1), first, last, char32_t(last + 1)}) {
            char mark[16];
            std::snprintf(mark, sizeof mark, "<U+%04X>", unsigned(code));
            const std::string name = "A" + Utf8Of(code) + "B";
            EXPECT_EQ(VisibleName(name), isInvisible(code) ? "A" + std::string(mark) + "B" : name)
                << mark;
        }
    }
}

// A literal < shows as its code point only where what follows would make it
// read as an escape.
TEST(VisibleName, ShowsALessThanSignThatWouldBeginAnEscape) {
    const std::pair<std::string, std::string> cases[] = {
        {"<U+200B>", "<U+003C>U+200B>"},
        {"<0xff>", "<U+003C>0xff>"},
        {"<U+1F600>.USG", "<U+003C>U+1F600>.USG"},
        {"<<U+41>", "<<U+003C>U+41>"},
        {"<\u200b>", "<<U+200B>>"},
        {"<U+>", "<U+>"},
        {"<U+12", "<U+12"},
        {"<0xZZ>", "<0xZZ>"},
        {"<b>ONE", "<b>ONE"},
    };
    for (const auto& [name, expected] : cases) {
        EXPECT_EQ(VisibleName(name), expected) << name;
    }
}

// Where ls quotes, and how: its choice between no quotes, double quotes and
// single ones, past what the table's names show.
TEST(ShellName, QuotesAsLsDoes) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "''"},
        {"a-b_c.d,e+f:g@h%i]j{k}l", "a-b_c.d,e+f:g@h%i]j{k}l"},
        {"#a", "'#a'"},
        {"a#b~c", "a#b~c"},
        {"~a", "'~a'"},
        {"a=b", "'a=b'"},
        {"a?b", "'a?b'"},
        {"#it's", "\"#it's\""},
        {"it's#", "'it'\\''s#'"},
        {"it's{}", "'it'\\''s{}'"},
        {"'", "\"'\""},
        {"'\n", "''\\'''$'\\n'"},
        {"\n", "''$'\\n'"},
        {"\a\b\f\r\t\v\x01\x7f", "''$'\\a\\b\\f\\r\\t\\v\\001\\177'"},
        {"\u200b\n\xff", "''$'\\u200b\\n\\377'"},
    };
    for (const auto& [name, expected] : cases) {
        EXPECT_EQ(ShellName(name), expected) << name;
    }
}

#ifdef _WIN32
// A Windows name may hold a surrogate without its pair, which no UTF-8 can
// hold: it shows as U+FFFD, and the conversion never throws.
TEST(Utf8OfPath, ShowsAnUnpairedSurrogateAsReplacement) {
    const std::pair<std::wstring, std::string> cases[] = {
        {L"C:\\Saves\\セーブ.USG", "C:\\Saves\\セーブ.USG"},
        {L"A\xd83d\xde00.USG", "A\xf0\x9f\x98\x80.USG"}, // a pair: U+1F600
        {L"A\xd800.USG", std::string("A") + Fffd + ".USG"},
        {L"A\xdc00\xd800.USG", std::string("A") + Fffd + Fffd + ".USG"}, // the wrong order
        {L"A\xd83d", std::string("A") + Fffd},                           // cut short
    };
    for (const auto& [name, expected] : cases) {
        EXPECT_EQ(Utf8OfPath(std::filesystem::path(name)), expected);
    }
}
#endif

} // namespace
} // namespace zolt
