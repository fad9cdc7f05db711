// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

// The driver's words, one table per language. The windows keep their own
// (window_texts.h, the core's notices); names come from the option table.
namespace zolt {

enum class Language { English, Japanese };

enum class Text {
    // --help, and the manual page made from the same words.
    HelpUsage,
    HelpOr,
    HelpSummary,
    HelpOptionList,
    HelpOptionAll,
    HelpOptionDryRun,
    HelpOptionBackup,
    HelpOptionForce,
    HelpOptionShow,
    HelpOptionJson,
    HelpOptionHelp,
    HelpOptionVersion,
    HelpOptionNumbers,
    HelpOutcomes,
    HelpStops,
    HelpNames,
    HelpCodes,
    HelpLanguage,
    HelpExitStatus,
    // The rows above that Windows words its own way (help_text.h pairs them).
    HelpOptionBackupWindows,
    HelpStopsWindows,
    HelpLanguageWindows,
    HelpExitStatusWindows,
    VersionLicense,
    // The manual page's own.
    ManName,
    ManSynopsis,
    ManDescription,
    ManOptions,
    ManExamplesHeading,
    ManExamples,
    ManBugsHeading,
    ManBugs,
    ManCopyrightHeading,
    ManSeeAlsoHeading,
    // Usage errors, in getopt's words: {0} is what was typed, or the flag it
    // names; {1} the flags that an ambiguous one may be, each after a space.
    UnrecognizedOption,
    AmbiguousOption,
    ArgumentNotAllowed,
    ArgumentMissing,
    InvalidOption,
    LetterArgumentMissing,
    BadList,
    ShowWithRewrite,
    JsonWithoutShow,
    NoFile,
    TryHelp,
    // The outcomes of a file, and of the run.
    Done,
    NoChange,
    WriteError,
    WriteErrorStopped,
    UnforeseenError,
    NameWarning,
    CloseWarning,
    BackupIs,   // {0} the backup's name
    LeftBehind, // {0} the name of a file that could not be removed
    // Refusals, one for each kind.
    RefusedNoName,
    RefusedMissing,
    RefusedFolder,
    RefusedNotRegular,
    RefusedNoOption,
    RefusedTooSmall,
    RefusedUnreadable,
    RefusedReadOnly,
    RefusedBusy,
    RefusedLockRefused,
    RefusedForeign, // {0} the offset, {1} its bytes in hexadecimal
    RefusedChanged,
    RefusedBackupFailed,
    RefusedWriteUndone,
    RefusedWriteFailed,
    RefusedNotConfirmed,
    RefusedReplaced,
};
inline constexpr int TextCount = int(Text::RefusedReplaced) + 1;

struct TextEntry {
    Text id;
    std::string_view text;
};

// Whether the table holds exactly the `count` ids, row i for id i: what each
// table asserts, so that it can be indexed by id.
template <typename Row, typename Id, std::size_t Size>
constexpr bool RowsInIdOrder(const Row (&rows)[Size], Id Row::*id, int count) {
    for (std::size_t index = 0; index < Size; ++index) {
        if (rows[index].*id != Id(index)) {
            return false;
        }
    }
    return Size == std::size_t(count);
}

// The tables, in the order of Text.
extern const std::span<const TextEntry> EnglishTexts;
extern const std::span<const TextEntry> JapaneseTexts;

std::span<const TextEntry> TextsOf(Language language);

std::string_view TextOf(Text id, Language language);

// A text that POSIX and Windows word each their own way, or, made from one
// text, the same on both.
struct SystemText {
    constexpr SystemText(Text both) : posix(both), windows(both) {}
    constexpr SystemText(Text onPosix, Text onWindows) : posix(onPosix), windows(onWindows) {}
    Text posix;
    Text windows;
};

// The text with each {N} replaced by the Nth value.
std::string Filled(std::string_view text, std::initializer_list<std::string_view> values);

// Japanese when the first of these that is set and not empty names the
// language "ja" (ja, ja_JP.UTF-8, ja@x; not jav_ID). LANGUAGE is not read:
// gettext honours it only where the locale named here is installed and not C,
// which would make the words hang on what is installed.
Language LanguageOfLocale(const char* lcAll, const char* lcMessages, const char* lang);

// The user's language: by the locale's variables; on Windows, by the user
// interface's language.
Language UserLanguage();

} // namespace zolt
