// SPDX-License-Identifier: GPL-3.0-or-later
// What the driver says in English. The lines of --help are as wide as they
// show; the manual page runs them together.
#include "cli/driver_texts.h"

namespace zolt {
namespace {

// Holds the driver's English words as one constant table, which other code reaches through the
// span EnglishTexts. Row i holds id i, so a text can be found by index and not by search:
// HelpOptionAll is the fifth id, so its words are in row 4. A {0} or {1} in a row is a gap for a
// value that Filled puts in. HelpText adds the indent and the last line break itself, so the help
// rows hold only the breaks between their own lines.
constexpr TextEntry Texts[] = {
    {Text::HelpUsage, "Usage:"},
    {Text::HelpOr, "   or:"},
    {Text::HelpSummary,
     "Rewrite the save block of each save FILE (*.USG) in place: raise the chosen\n"
     "characters to 99 in all five values, or set the money to 60000.\n"
     "For saves of scenarios 15 to 25 only: a save whose values to be overwritten\n"
     "are not all digits is refused and left as it was."},
    {Text::HelpOptionList, "options to apply: numbers 1 to 16 separated by commas,\n"
                           "with ranges, for example 1-15,16; -o1,3 and\n"
                           "--options=1,3 work too"},
    {Text::HelpOptionAll, "apply all sixteen options"},
    {Text::HelpOptionDryRun, "print each byte that the options would change, as\n"
                             "\"FILE: OFFSET: OLD -> NEW\", and change nothing; with -b,\n"
                             "make the backup copy and discard it, so that a FILE\n"
                             "whose backup cannot be made is refused here too; it\n"
                             "opens nothing for writing, so it cannot foresee a FILE\n"
                             "that refuses only that open (a running program, a\n"
                             "sandbox that refuses writes at open)"},
    {Text::HelpOptionBackup, "copy each FILE to FILE.bak (or the first free FILE.bak.N)\n"
                             "once it has passed every check and opened for writing,\n"
                             "and before it is written; FILE is left alone when the\n"
                             "open or the copy fails, with no backup; the copy\n"
                             "keeps FILE's permissions, its access and modification\n"
                             "times and, where allowed (as root), its owner and\n"
                             "group, as cp -p does"},
    {Text::HelpOptionForce, "rewrite even a save whose values to be overwritten are\n"
                            "not all digits"},
    {Text::HelpOptionShow, "print the money and each character's five values, as\n"
                           "\"FILE: CAPTION VALUE...\", and change nothing; a value\n"
                           "that is not all digits shows as ?? with its bytes in hex"},
    {Text::HelpOptionJson, "with --show: one JSON object a line, one for each FILE,\n"
                           "with its \"code\"; a refused FILE's is {\"file\":FILE,\n"
                           "\"code\":CODE,\"refused\":{\"text\":WORDS,\"caption\":\n"
                           "CAPTION}}; a FILE whose name is not UTF-8 (on Windows:\n"
                           "UTF-16) also has its bytes (on Windows: UTF-16LE) in\n"
                           "base64 as \"file_bytes\""},
    {Text::HelpOptionHelp, "print this help and exit"},
    {Text::HelpOptionVersion, "print the version and exit"},
    {Text::HelpOptionNumbers, "Option numbers:"},
    {Text::HelpOutcomes,
     "Short flags can be bundled: -nb is -n -b, and -nbo1,3 is -n -b -o 1,3; \"--\"\n"
     "ends the flags, so that a FILE may begin with '-'.\n"
     "Each FILE is one request, in the order given. Its outcome is printed as\n"
     "\"FILE: WORDS\": to standard output when the file was rewritten, to standard\n"
     "error, after \"zolt-rewrite: \", when it was refused or failed, with the\n"
     "system's reason where there is one; a refused file is left as it was."},
    {Text::HelpStops,
     "Ctrl+C, SIGTERM or SIGHUP lets the FILE at hand finish and its outcome be\n"
     "printed, and then ends the run; when output cannot be written, no FILE is\n"
     "begun after the one at hand, and standard error says \"zolt-rewrite: write\n"
     "error; stopped after FILE: REASON\", with the system's reason."},
    {Text::HelpNames, "A name shows on one line, quoted as ls quotes it for the shell: a line\n"
                      "break as $'\\n', other control characters and bytes that are not UTF-8\n"
                      "in octal ($'\\033', $'\\377'), a character that shows nothing as\n"
                      "$'\\u200b'. On Windows, and in a flag or list that a usage error echoes,\n"
                      "each such character shows as its code point (<U+000A>), each such byte\n"
                      "as <0xFF>."},
    {Text::HelpCodes,
     "With --json, \"code\" says what came of each FILE, in every language: shown\n"
     "(every value holds digits), not-digits (some value does not), or why it was\n"
     "refused: missing, not-a-file, too-small, unreadable, read-only, busy,\n"
     "lock-refused, foreign, changed, no-option, backup-failed, write-undone,\n"
     "write-failed, not-confirmed, replaced."},
    {Text::HelpLanguage,
     "The words are Japanese when the language of LC_ALL, else LC_MESSAGES, else\n"
     "LANG is \"ja\" (ja_JP.UTF-8, ja; not jav_ID), English otherwise, and so is\n"
     "the system's reason; the lines keep their format in either, and are written\n"
     "in the locale's codeset where it is EUC-JP or Shift_JIS. Scripts that match\n"
     "words set LC_ALL=C, or read --json's codes."},
    {Text::HelpExitStatus,
     "Exit status: 0 when every FILE was rewritten (or, with --show, read, with\n"
     "digits in every value), 1 when any was refused or failed, or when output\n"
     "could not be written, 2 for a usage error; a run ended by a signal ends as\n"
     "that signal ends a program (130 for Ctrl+C in a shell)."},
    {Text::HelpOptionBackupWindows, "copy each FILE to FILE.bak (or the first free FILE.bak.N)\n"
                                    "once it has passed every check and opened for writing,\n"
                                    "and before it is written; FILE is left alone when the\n"
                                    "open or the copy fails, with no backup; the copy\n"
                                    "keeps FILE's read-only attribute and its access and\n"
                                    "modification times; its owner and permissions are those\n"
                                    "of a new file in the folder, for an administrator too"},
    {Text::HelpStopsWindows,
     "Ctrl+C or Ctrl+Break lets the FILE at hand finish and its outcome be\n"
     "printed, and then ends the run; when output cannot be written, no FILE is\n"
     "begun after the one at hand, and standard error says \"zolt-rewrite: write\n"
     "error; stopped after FILE: REASON\", with the system's reason."},
    {Text::HelpLanguageWindows,
     "The words are Japanese when the Windows display language is Japanese,\n"
     "English otherwise; the lines keep their format in either. Scripts that\n"
     "match words read --json's codes instead."},
    {Text::HelpExitStatusWindows,
     "Exit status: 0 when every FILE was rewritten (or, with --show, read, with\n"
     "digits in every value), 1 when any was refused or failed, or when output\n"
     "could not be written, 2 for a usage error; a run ended by Ctrl+C or\n"
     "Ctrl+Break ends as Windows ends a program at Ctrl+C, with 0xC000013A\n"
     "(%ERRORLEVEL% -1073741510 in cmd.exe)."},
    {Text::VersionLicense,
     "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
     "This is free software: you are free to change and redistribute it.\n"
     "There is NO WARRANTY, to the extent permitted by law."},
    {Text::ManName, "rewrite game saves: characters to the maximum, money to 60000"},
    {Text::ManSynopsis, "SYNOPSIS"},
    {Text::ManDescription, "DESCRIPTION"},
    {Text::ManOptions, "OPTIONS"},
    {Text::ManExamplesHeading, "EXAMPLES"},
    {Text::ManExamples,
     "Raise characters 1 and 3 and set the money, keeping a backup:\n"
     "    zolt-rewrite -b -o 1,3,16 SAVE01.USG\n"
     "\n"
     "See what would change, and whether the backup can be made, writing nothing:\n"
     "    zolt-rewrite -nba SAVE01.USG\n"
     "\n"
     "See what a save holds, as text or as JSON:\n"
     "    zolt-rewrite --show SAVE01.USG\n"
     "    zolt-rewrite --show --json SAVE01.USG\n"
     "\n"
     "With --json, a FILE that cannot be read gets its code and words as its object:\n"
     "    $ zolt-rewrite --show --json MISSING.USG 2>/dev/null\n"
     "    {\"file\":\"MISSING.USG\",\"code\":\"missing\",\"refused\":{\"text\":\"cannot find the\n"
     "    file: No such file or directory\",\"caption\":\"ファイルオープンエラー\"}}\n"
     "\n"
     "A save of another scenario is refused and left as it was:\n"
     "    $ zolt-rewrite -o 3 OTHER.USG\n"
     "    zolt-rewrite: OTHER.USG: not a save of scenarios 15 to 25, it seems (offset\n"
     "    784 holds 20 37, not digits); -f rewrites it\n"
     "\n"
     "A name shows on one line, whatever it holds:\n"
     "    $ zolt-rewrite -o 16 \"$(printf 'A\\nB.USG')\"\n"
     "    'A'$'\\n''B.USG': rewritten\n"
     "\n"
     "Scripts that match the words ask for English:\n"
     "    LC_ALL=C zolt-rewrite -a SAVE01.USG"},
    {Text::ManBugsHeading, "REPORTING BUGS"},
    {Text::ManBugs, "Report a problem to the zolt developers <maintainers@zolt.invalid>,\n"
                    "with the steps that show it."},
    {Text::ManCopyrightHeading, "COPYRIGHT"},
    {Text::ManSeeAlsoHeading, "SEE ALSO"},
    {Text::UnrecognizedOption, "unrecognized option '{0}'"},
    {Text::AmbiguousOption, "option '{0}' is ambiguous; possibilities:{1}"},
    {Text::ArgumentNotAllowed, "option '{0}' doesn't allow an argument"},
    {Text::ArgumentMissing, "option '{0}' requires an argument"},
    {Text::InvalidOption, "invalid option -- '{0}'"},
    {Text::LetterArgumentMissing, "option requires an argument -- '{0}'"},
    {Text::BadList, "option list '{0}' must be numbers 1 to 16, such as 1-15,16"},
    {Text::ShowWithRewrite, "--show changes nothing and takes no -o, -a, -n, -b or -f"},
    {Text::JsonWithoutShow, "--json goes with --show"},
    {Text::NoFile, "no save file given"},
    {Text::TryHelp, "Try 'zolt-rewrite --help'."},
    {Text::Done, "rewritten"},
    {Text::NoChange, "no change"},
    {Text::WriteError, "write error"},
    {Text::WriteErrorStopped, "write error; stopped after {0}"},
    {Text::UnforeseenError, "unforeseen error"},
    {Text::NameWarning, "warning: rewritten and on disk, but its name could not be looked up again "
                        "to see that no other file took it"},
    {Text::CloseWarning, "warning: rewritten and on disk, but the file did not close cleanly"},
    {Text::BackupIs, "the backup is {0}"},
    {Text::LeftBehind, "{0} is left, as it cannot be removed"},
    {Text::RefusedNoName, "no file name (the argument is empty)"},
    {Text::RefusedMissing, "cannot find the file"},
    {Text::RefusedFolder, "is a folder, not a save file"},
    {Text::RefusedNotRegular, "is not a file but a device, a FIFO or a socket"},
    {Text::RefusedNoOption, "no option chosen (give -o LIST or -a)"},
    {Text::RefusedTooSmall, "too small for a save (under 3014 bytes)"},
    {Text::RefusedUnreadable, "cannot read the file"},
    {Text::RefusedReadOnly, "cannot open the file for writing (nothing was written)"},
    {Text::RefusedBusy, "in use by another program (try again later)"},
    {Text::RefusedLockRefused,
     "cannot lock the file (copy it to a local disk and rewrite the copy)"},
    {Text::RefusedForeign,
     "not a save of scenarios 15 to 25, it seems (offset {0} holds {1}, not digits); "
     "-f rewrites it"},
    {Text::RefusedChanged, "another program changed the file while it was being rewritten; "
                           "it was left as that program left it (nothing was written)"},
    {Text::RefusedBackupFailed, "cannot make the backup (nothing was written)"},
    {Text::RefusedWriteUndone, "cannot write the file (it holds its old bytes again)"},
    {Text::RefusedWriteFailed, "cannot write the file (it may be damaged)"},
    {Text::RefusedNotConfirmed, "the new bytes were written but not confirmed on disk"},
    {Text::RefusedReplaced, "rewritten, but another program replaced the file meanwhile: "
                            "the name now names another file, which was not rewritten"},
};

// Stops the build when a row is missing, doubled or out of place, as an id would then give another
// id's words. Swapping HelpOptionHelp (10) and HelpOptionVersion (11) puts id 11 in row 10, which
// the loop finds; leaving out the last row passes the loop, but 70 rows are not the TextCount of
// 71. TextCount is worked out from RefusedReplaced, so a new id goes before that one, with its row
// at the same place in both tables. The words are not checked: ManExamples quotes RefusedMissing,
// RefusedForeign and Done, and has to change with them.
static_assert(RowsInIdOrder(Texts, &TextEntry::id, TextCount));

} // namespace

// The extern declaration in the header gives this const object external linkage; without it, a
// const at namespace scope would be private to this file and other files could not link to it. The
// table stays in the unnamed namespace, so the Japanese file can call its own table Texts too. The
// span copies no row: it points at Texts, which lasts as long as the program, as do the literals
// that its rows view, so a view taken from it does not dangle. Array and span are both initialized
// at compile time, so code that runs before main can read them.
const std::span<const TextEntry> EnglishTexts = Texts;

} // namespace zolt
