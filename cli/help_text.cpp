// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/help_text.h"

#include "rewrite/patch_table.h"

namespace zolt {
namespace {

// Builds the texts of --help and --version as strings, in the language that the caller names.
// HelpText works from top to bottom: the synopses, the summary, an entry for each flag in
// HelpFlags, the numbered options of PatchTable, then the paragraphs of HelpEnd. The words come
// from the language tables through TextOf, with HelpRow choosing between the POSIX and the Windows
// wording, while FlagColumn and OptionNumberLine make the parts that do not depend on the
// language.
constexpr std::size_t DescriptionColumn = 22;

// The text's lines after the first, each indented to the column.
std::string Indented(std::string_view text, std::size_t column) {
    std::string indented;
    for (const char c : text) {
        indented += c;
        if (c == '\n') {
            // The indent follows each break, so the first line gets none: the flag's names already
            // fill the column before it. A text that ended in a break would leave a tail of bare
            // spaces.
            indented.append(column, ' ');
        }
    }
    return indented;
}

} // namespace

// The system is an argument and not a test at compile time, so either wording can be made on
// either system. A row made from one text has the same id in both fields, and reads the same
// whichever is chosen.
std::string_view HelpRow(const SystemText& row, Language language, HelpSystem system) {
    return TextOf(system == HelpSystem::Windows ? row.windows : row.posix, language);
}

// A flag whose letter is 0 gets three spaces in place of the letter, dash and comma, so that the
// long names line up. The braces make a string of the three characters listed, while the round
// brackets make one of three spaces; the two forms cannot be exchanged.
std::string FlagColumn(const Flag& flag) {
    return (flag.letter ? std::string{'-', flag.letter, ','} : std::string(3, ' ')) + " " +
           std::string(flag.name) + (flag.kind == FlagKind::List ? " LIST" : "");
}

// The index counts from 0 and must be below OptionCount, as it is not checked here. The number
// shown is one more, the one that a user gives in LIST.
std::string OptionNumberLine(std::size_t index) {
    const PatchOption& option = PatchTable[index];
    return std::to_string(index + 1) + "  " + std::string(option.caption) + " (" +
           std::string(option.digits) + ")";
}

std::string HelpText(Language language, HelpSystem system) {
    // The words for usage and for "or" are equally wide within each language (6 columns in
    // English, 7 in Japanese), so one space after each lines up the two synopses.
    std::string help =
        std::string(TextOf(Text::HelpUsage, language)) + " " + std::string(Synopses[0]) + "\n" +
        std::string(TextOf(Text::HelpOr, language)) + " " + std::string(Synopses[1]) + "\n" +
        std::string(TextOf(Text::HelpSummary, language)) + "\n\n";
    for (const Flag* row : HelpFlags) {
        const Flag& flag = *row;
        std::string column = "  " + FlagColumn(flag);
        // Keeps at least two spaces between the names and the description. "  -o, --options LIST"
        // is 20 wide, so 20 + 2 gives just the 22 of DescriptionColumn; "  " and "    --json" make
        // 12, which is padded to 22. Names wider than 20 would push only their first line to the
        // right, as Indented still puts the later ones at 22.
        column.resize(std::max(column.size() + 2, DescriptionColumn), ' ');
        help += column + Indented(HelpRow(flag.help, language, system), DescriptionColumn) + "\n";
    }
    help += "\n" + std::string(TextOf(Text::HelpOptionNumbers, language)) + "\n";
    for (std::size_t index = 0; index < OptionCount; ++index) {
        // Index 8 is number 9, the last with one digit; the extra space before 1 to 9 lines their
        // digits up with the last digit of 10 to 16.
        help += (index < 9 ? "   " : "  ") + OptionNumberLine(index) + "\n";
    }
    for (const SystemText& paragraph : HelpEnd) {
        // The break in front leaves a blank line before each paragraph, and the one behind ends
        // it, so the whole help ends in a single line break.
        help += "\n" + std::string(HelpRow(paragraph, language, system)) + "\n";
    }
    return help;
}

std::string VersionText(Language language) {
    // ZOLT_VERSION has to be a macro for a string literal, since it is joined to the literals on
    // either side of it at compile time.
    return "zolt-rewrite " ZOLT_VERSION "\n" + std::string(Copyright) + "\n" +
           std::string(TextOf(Text::VersionLicense, language)) + "\n";
}

} // namespace zolt
