// SPDX-License-Identifier: GPL-3.0-or-later
// The driver's words: every text in both languages, the codes that scripts
// read, and the language that a locale asks for.
#include "driver_texts.h"
#include "refusal_words.h"
#include "system_reason.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <set>

namespace zolt {
namespace {

// The places {0}, {1} ... that a text fills.
std::multiset<std::string_view> Places(std::string_view text) {
    std::multiset<std::string_view> places;
    for (std::size_t at = text.find('{'); at != std::string_view::npos;
         at = text.find('{', at + 1)) {
        places.insert(text.substr(at, 3));
    }
    return places;
}

TEST(DriverTexts, EveryTextHasBothLanguagesInItsOnePlace) {
    for (const Language language : {Language::English, Language::Japanese}) {
        const std::span<const TextEntry> texts = TextsOf(language);
        ASSERT_EQ(texts.size(), std::size_t(TextCount));
        for (int index = 0; index < TextCount; ++index) {
            EXPECT_EQ(texts[index].id, Text(index)) << "entry " << index;
            EXPECT_FALSE(texts[index].text.empty()) << "entry " << index;
        }
    }
    for (int index = 0; index < TextCount; ++index) {
        const std::string_view english = TextOf(Text(index), Language::English);
        const std::string_view japanese = TextOf(Text(index), Language::Japanese);
        EXPECT_EQ(Places(english), Places(japanese)) << english;
        // A text that reads the same in both is a name, not words.
        if (english.find_first_of("abcdefghijklmnopqrstuvwxyz") != std::string_view::npos) {
            EXPECT_NE(english, japanese);
        }
    }
}

TEST(DriverTexts, FillsEachPlaceWithItsValue) {
    EXPECT_EQ(Filled("{1} の中に不明なフラグ {0}", {"-q", "-nq"}), "-nq の中に不明なフラグ -q");
    EXPECT_EQ(Filled("offset {0} holds {1}", {"784", "20 37"}), "offset 784 holds 20 37");
    // A value that holds a place is not filled again.
    EXPECT_EQ(Filled("{0}:{1}", {"{1}", "x"}), "{1}:x");
    EXPECT_EQ(Filled("{x} {", {"a"}), "{x} {");
}

TEST(DriverTexts, SpeaksJapaneseWhenTheFirstLocaleVariableSetAsksForIt) {
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        Language language;
    };
    const Case cases[] = {
        {nullptr, nullptr, nullptr, Language::English},
        {nullptr, nullptr, "ja_JP.UTF-8", Language::Japanese},
        {nullptr, nullptr, "ja", Language::Japanese},
        {nullptr, nullptr, "ja_JP.eucJP", Language::Japanese},
        {nullptr, nullptr, "en_US.UTF-8", Language::English},
        {nullptr, nullptr, "C", Language::English},
        {nullptr, "ja_JP.UTF-8", "C", Language::Japanese},
        {nullptr, "C", "ja_JP.UTF-8", Language::English},
        {"C.UTF-8", "ja_JP.UTF-8", "ja_JP.UTF-8", Language::English},
        {"ja_JP.UTF-8", "C", "C", Language::Japanese},
        {"", "", "ja_JP.UTF-8", Language::Japanese}, // empty is not set
        {"", "C", "ja_JP.UTF-8", Language::English},
        {nullptr, nullptr, "fr_FR.UTF-8", Language::English},
        {nullptr, nullptr, "JA_JP", Language::English},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LanguageOfLocale(c.lcAll, c.lcMessages, c.lang), c.language)
            << (c.lcAll ? c.lcAll : "-") << " " << (c.lcMessages ? c.lcMessages : "-") << " "
            << (c.lang ? c.lang : "-");
    }
}

TEST(RefusalWords, EveryKindHasItsCodeAndWordsInBothLanguages) {
    const std::set<std::string_view> codes = {
        "missing",      "not-a-file", "too-small", "unreadable", "read-only",     "busy",
        "lock-refused", "foreign",    "changed",   "no-option",  "backup-failed", "write-failed",
        "write-undone", "not-confirmed", "replaced"};
    std::set<std::string_view> found;
    for (int kind = 0; kind < RefusalKindCount; ++kind) {
        const std::string_view code = RefusalCode(RefusalKind(kind));
        EXPECT_TRUE(codes.contains(code)) << kind << " " << code;
        found.insert(code);
        const Refusal refusal{RefusalKind(kind), {}, {}};
        EXPECT_NE(RefusalWords(refusal, Language::English),
                  RefusalWords(refusal, Language::Japanese));
    }
    EXPECT_EQ(found, codes);
}

TEST(RefusalWords, NameTheForeignValueAndTheSystemsReason) {
    const SaveField field{784, "\x20\x37"};
    EXPECT_EQ(RefusalWords({RefusalKind::Foreign, {}, {}}, Language::English, &field),
              "not a save of scenarios 15 to 25, it seems (offset 784 holds 20 37, not digits); "
              "-f rewrites it");
    EXPECT_EQ(RefusalWords({RefusalKind::Foreign, {}, {}}, Language::Japanese, &field),
              "シナリオ１５～２５のセーブデータではないようです（オフセット 784 が数字ではなく "
              "20 37）。-f で書き換えます");
    const std::error_code error = std::make_error_code(std::errc::permission_denied);
    EXPECT_EQ(RefusalWords({RefusalKind::ReadOnly, {}, error}, Language::English),
              "cannot open the file for writing (nothing was written): " +
                  SystemReason(error, Language::English));
}

#ifndef _WIN32
// The system's reason as the C library words it: in English whatever the
// process's locale, and in Japanese, as UTF-8, where the Japanese locale is
// there, whatever the character set of the locale that asks for it.
TEST(SystemReason, IsTheCLibrarysInTheLanguage) {
    const std::error_code missing(ENOENT, std::generic_category());
    EXPECT_EQ(SystemReason(missing, Language::English), "No such file or directory");
    const locale_t japanese = newlocale(LC_ALL_MASK, "ja_JP.UTF-8", locale_t(0));
    if (!japanese) {
        GTEST_SKIP() << "no ja_JP.UTF-8 locale";
    }
    freelocale(japanese);
    // The user's locale is read once, from the variables at the first call.
    setenv("LC_ALL", "ja_JP.UTF-8", 1);
    EXPECT_EQ(SystemReason(missing, Language::Japanese),
              "そのようなファイルやディレクトリはありません");
    unsetenv("LC_ALL");
}
#endif

} // namespace
} // namespace zolt
