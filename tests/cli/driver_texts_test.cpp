// SPDX-License-Identifier: GPL-3.0-or-later
// The driver's words: every text in both languages, the codes that scripts
// read, and the language that a locale asks for.
#include "cli/driver_texts.h"
#include "cli/help_text.h"
#include "cli/refusal_words.h"
#include "cli/system_reason.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <iterator>
#include <set>
#include <vector>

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
    EXPECT_EQ(Filled("{1} の後に {0}", {"-q", "-nq"}), "-nq の後に -q");
    EXPECT_EQ(Filled("offset {0} holds {1}", {"784", "20 37"}), "offset 784 holds 20 37");
    // A value that holds a place is not filled again.
    EXPECT_EQ(Filled("{0}:{1}", {"{1}", "x"}), "{1}:x");
    EXPECT_EQ(Filled("{x} {", {"a"}), "{x} {");
}

// Each locale's name, given in each variable alone, by the language that
// comes first in it; then which variable chooses when several are set.
TEST(DriverTexts, SpeaksTheLanguageOfTheFirstLocaleVariableSet) {
    struct Name {
        const char* value; // null: unset
        Language language;
    };
    const Name names[] = {
        {"ja_JP.UTF-8", Language::Japanese},
        {"ja_JP.eucJP", Language::Japanese},
        {"ja", Language::Japanese},
        {"ja.UTF-8", Language::Japanese},
        {"ja_JP", Language::Japanese},
        {"ja@cjknarrow", Language::Japanese},
        {"jav_ID.UTF-8", Language::English},
        {"jaa", Language::English},
        {"j", Language::English},
        {"JA_JP", Language::English},
        {"C", Language::English},
        {"POSIX", Language::English},
        {"C.UTF-8", Language::English},
        {"en_US.UTF-8", Language::English},
        {"fr_FR.UTF-8@ja", Language::English},
        {"", Language::English},
        {nullptr, Language::English},
    };
    for (const Name& name : names) {
        const char* shown = name.value ? name.value : "(unset)";
        EXPECT_EQ(LanguageOfLocale(name.value, nullptr, nullptr), name.language)
            << "LC_ALL=" << shown;
        EXPECT_EQ(LanguageOfLocale(nullptr, name.value, nullptr), name.language)
            << "LC_MESSAGES=" << shown;
        EXPECT_EQ(LanguageOfLocale(nullptr, nullptr, name.value), name.language)
            << "LANG=" << shown;
    }
    struct Order {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        Language language;
    };
    const Order orders[] = {
        {nullptr, "ja_JP.UTF-8", "C", Language::Japanese},
        {nullptr, "C", "ja_JP.UTF-8", Language::English},
        {"C.UTF-8", "ja_JP.UTF-8", "ja_JP.UTF-8", Language::English},
        {"ja_JP.UTF-8", "C", "C", Language::Japanese},
        {"", "", "ja_JP.UTF-8", Language::Japanese}, // empty is not set
        {"", "C", "ja_JP.UTF-8", Language::English},
        {"jav_ID.UTF-8", "ja_JP.UTF-8", "ja_JP.UTF-8", Language::English},
    };
    for (const Order& order : orders) {
        EXPECT_EQ(LanguageOfLocale(order.lcAll, order.lcMessages, order.lang), order.language)
            << (order.lcAll ? order.lcAll : "-") << " "
            << (order.lcMessages ? order.lcMessages : "-") << " "
            << (order.lang ? order.lang : "-");
    }
}

// --help speaks each system's words: signals, cp -p, root and the locale's
// variables on POSIX; Ctrl+Break, the read-only attribute, an administrator
// and the display language on Windows. The rest reads the same on both.
TEST(HelpText, GivesEachSystemItsOwnWords) {
    struct Words {
        Language language;
        std::string_view posixOnly;
        std::string_view windowsOnly;
    };
    // clang-format off
    const Words words[] = {
        {Language::English, "SIGTERM",  "Ctrl+Break lets the FILE at hand finish"},
        {Language::English, "cp -p",    "read-only attribute"},
        {Language::English, "(as root)", "for an administrator too"},
        {Language::English, "LC_ALL=C", "Windows display language"},
        {Language::English, "130 for Ctrl+C", "0xC000013A"},
        {Language::Japanese, "SIGTERM",  "Ctrl+C または Ctrl+Break を受けると"},
        {Language::Japanese, "cp -p",    "読み取り専用属性"},
        {Language::Japanese, "（root）", "管理者"},
        {Language::Japanese, "LC_ALL=C", "Windows の表示言語"},
        {Language::Japanese, "Ctrl+C なら 130", "0xC000013A"},
    };
    // clang-format on
    for (const Words& w : words) {
        const std::string posix = HelpText(w.language, HelpSystem::Posix);
        const std::string windows = HelpText(w.language, HelpSystem::Windows);
        EXPECT_NE(posix.find(w.posixOnly), std::string::npos) << w.posixOnly;
        EXPECT_EQ(windows.find(w.posixOnly), std::string::npos) << w.posixOnly;
        EXPECT_NE(windows.find(w.windowsOnly), std::string::npos) << w.windowsOnly;
        EXPECT_EQ(posix.find(w.windowsOnly), std::string::npos) << w.windowsOnly;
    }
    // Each Windows row, a flag's or a paragraph's, stands for a row that
    // --help shows, and the help is otherwise one text.
    std::vector<SystemText> rows;
    for (const Flag& flag : Flags) {
        if (flag.help.windows != flag.help.posix) {
            rows.push_back(flag.help);
        }
    }
    std::ranges::copy_if(HelpEnd, std::back_inserter(rows),
                         [](const SystemText& row) { return row.windows != row.posix; });
    for (const Language language : {Language::English, Language::Japanese}) {
        std::string windows = HelpText(language, HelpSystem::Windows);
        std::string posix = HelpText(language, HelpSystem::Posix);
        for (const SystemText& row : rows) {
            const std::string_view ours = TextOf(row.windows, language);
            const std::string_view theirs = TextOf(row.posix, language);
            const std::size_t windowsAt = windows.find(ours.substr(0, ours.find('\n')));
            const std::size_t posixAt = posix.find(theirs.substr(0, theirs.find('\n')));
            ASSERT_NE(windowsAt, std::string::npos) << ours;
            ASSERT_NE(posixAt, std::string::npos) << theirs;
            windows.erase(windowsAt, windows.find("\n\n", windowsAt) - windowsAt);
            posix.erase(posixAt, posix.find("\n\n", posixAt) - posixAt);
        }
        EXPECT_EQ(windows, posix);
    }
}

TEST(RefusalWords, EveryKindHasItsCodeAndWordsInBothLanguages) {
    const std::set<std::string_view> codes = {
        "missing",       "not-a-file",   "too-small",    "unreadable",    "read-only",
        "busy",          "lock-refused", "foreign",      "changed",       "no-option",
        "backup-failed", "write-failed", "write-undone", "not-confirmed", "replaced"};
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
    const Refusal foreign{RefusalKind::Foreign, {}, {}, {}, field};
    EXPECT_EQ(RefusalWords(foreign, Language::English),
              "not a save of scenarios 15 to 25, it seems (offset 784 holds 20 37, not digits); "
              "-f rewrites it");
    EXPECT_EQ(RefusalWords(foreign, Language::Japanese),
              "シナリオ１５～２５のセーブデータではないようです（オフセット 784 が数字ではなく "
              "20 37）。-f で書き換えます");
    const std::error_code error = std::make_error_code(std::errc::permission_denied);
    EXPECT_EQ(RefusalWords({RefusalKind::ReadOnly, {}, error}, Language::English),
              "cannot open the file for writing (nothing was written): " +
                  SystemReason(error, Language::English));
}

// Japanese words never come with a reason in English or in another
// language: the system's translation where it is Japanese, else the
// driver's own words for each error that it meets, else the error's number.
TEST(SystemReason, InJapaneseIsTheTranslationOrTheDriversOwnWords) {
    const std::error_code missing(ENOENT, std::generic_category());
    const std::string ownWords = "そのようなファイルもディレクトリもありません";
    struct Case {
        std::string_view translation;
        std::string_view reason;
    };
    const Case cases[] = {
        {"ファイルが見つかりません。", "ファイルが見つかりません。"},
        {"No such file or directory", ownWords},
        {"", ownWords},
        {"Datei oder Verzeichnis nicht gefunden", ownWords},
        {"没有那个文件或目录", ownWords}, // kanji, and no kana: Chinese
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JapaneseReason(missing, c.translation), c.reason) << c.translation;
    }
    EXPECT_EQ(JapaneseReason({EPIPE, std::generic_category()}, "Broken pipe"),
              "システムのエラーです（番号 " + std::to_string(EPIPE) + "）");
#ifdef _WIN32
    // Windows' own codes by the errors that they mean: 32, a sharing violation.
    EXPECT_EQ(JapaneseReason({32, std::system_category()}, ""),
              JapaneseReason({EBUSY, std::generic_category()}, ""));
#endif
}

// Each error that the driver meets has words of its own, in Japanese.
TEST(SystemReason, HasOwnJapaneseWordsForEachErrorItMeets) {
    const int errors[] = {
        ENOENT, ENOTDIR,      EACCES, EPERM, EROFS,  EIO,    ENOSPC,     ETXTBSY,     ENOLCK,
        EISDIR, ENAMETOOLONG, ELOOP,  EBUSY, EAGAIN, EINVAL, EEXIST,     EMFILE,      ENFILE,
        ENOMEM, EFBIG,        EINTR,  EXDEV, EMLINK, ENXIO,  EOPNOTSUPP, EWOULDBLOCK,
#ifndef _WIN32
        EDQUOT, ESTALE,
#endif
    };
    for (const int error : errors) {
        const std::string reason = JapaneseReason({error, std::generic_category()}, "");
        EXPECT_FALSE(reason.starts_with("システムのエラー")) << error << " " << reason;
        EXPECT_EQ(reason.find_first_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"),
                  std::string::npos)
            << error << " " << reason;
    }
}

#ifndef _WIN32
// The system's reason as the C library words it: in English whatever the
// process's locale, and in Japanese, as UTF-8, where the Japanese locale is
// there, whatever the character set of the locale that asks for it; where
// the C library has no translation, in the driver's own words.
TEST(SystemReason, IsTheCLibrarysInTheLanguage) {
    const std::error_code missing(ENOENT, std::generic_category());
    const std::error_code stale(ESTALE, std::generic_category());
    // The user's locale is read once, from the variables at the first call.
    setenv("LC_ALL", "ja_JP.UTF-8", 1);
    EXPECT_EQ(SystemReason(missing, Language::English), "No such file or directory");
    EXPECT_EQ(SystemReason(stale, Language::Japanese), JapaneseReason(stale, ""));
    const locale_t japanese = newlocale(LC_ALL_MASK, "ja_JP.UTF-8", locale_t(0));
    if (!japanese) {
        EXPECT_EQ(SystemReason(missing, Language::Japanese), JapaneseReason(missing, ""));
        unsetenv("LC_ALL");
        GTEST_SKIP() << "no ja_JP.UTF-8 locale";
    }
    freelocale(japanese);
    EXPECT_EQ(SystemReason(missing, Language::Japanese),
              "そのようなファイルやディレクトリはありません");
    // The C library's own words, where they are not the driver's.
    const std::error_code io(EIO, std::generic_category());
    EXPECT_EQ(SystemReason(io, Language::Japanese), "入力/出力エラーです");
    unsetenv("LC_ALL");
}
#endif

} // namespace
} // namespace zolt
