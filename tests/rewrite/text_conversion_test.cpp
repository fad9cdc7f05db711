// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_conversion.h"

#include "name_displays.h"

#include <gtest/gtest.h>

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

TEST(VisibleName, ShowsEveryControlCharacterOnOneLine) {
    for (const testing::NameDisplay& display : testing::NameDisplays) {
        const std::string folder = "/saves/";
        EXPECT_EQ(VisibleName(folder + std::string(display.name)),
                  folder + std::string(display.shown))
            << display.what;
    }
}

// Each control of the text's direction, which could make a name read as
// another or move the notice after it; other format characters stay.
TEST(VisibleName, ShowsEachControlOfTheTextsDirection) {
    const std::pair<std::string, std::string> cases[] = {
        {"\u202a\u202b\u202c\u202d\u202e", "<U+202A><U+202B><U+202C><U+202D><U+202E>"},
        {"\u2066\u2067\u2068\u2069", "<U+2066><U+2067><U+2068><U+2069>"},
        {"\u200e\u200f\u061c", "<U+200E><U+200F><U+061C>"},
        {"\u200d\u2065\u206a\u2029", "\u200d\u2065\u206a↵"},
    };
    for (const auto& [name, expected] : cases) {
        EXPECT_EQ(VisibleName(name), expected) << name;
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
