// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/command_line.h"
#include "cli/driver_texts.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// --help, and the parts of it that the manual page shows its own way.
namespace zolt {

inline constexpr std::string_view Synopses[] = {
    "zolt-rewrite [-o LIST | -a] [-n] [-b] [-f] FILE...",
    "zolt-rewrite -s [--json] FILE...",
};

// The flags in the order that --help and the manual page give them: the
// list first, as the synopsis begins with it, then the others in theirs.
inline constexpr auto HelpFlags = [] {
    std::array<const Flag*, std::size(Flags)> flags{};
    std::size_t next = 0;
    for (const bool list : {true, false}) {
        for (const Flag& flag : Flags) {
            if ((flag.kind == FlagKind::List) == list) {
                flags[next++] = &flag;
            }
        }
    }
    return flags;
}();

// The flag's names as --help's column gives them: "-o, --options LIST",
// "    --json".
std::string FlagColumn(const Flag& flag);

// The system whose words --help gives: Windows has no signals, no cp -p and
// no locale's variables, so a few rows, and a flag's, have a second text
// for it.
enum class HelpSystem { Posix, Windows };
#ifdef _WIN32
inline constexpr HelpSystem ThisSystem = HelpSystem::Windows;
#else
inline constexpr HelpSystem ThisSystem = HelpSystem::Posix;
#endif

// The paragraphs after the option numbers, in their order.
inline constexpr SystemText HelpEnd[] = {
    Text::HelpOutcomes,
    {Text::HelpStops, Text::HelpStopsWindows},
    Text::HelpNames,
    Text::HelpCodes,
    {Text::HelpLanguage, Text::HelpLanguageWindows},
    {Text::HelpExitStatus, Text::HelpExitStatusWindows},
};

// A paragraph of --help, or a flag's help, in the system's words; the manual
// page (POSIX only) takes the POSIX ones.
std::string_view HelpRow(const SystemText& row, Language language, HelpSystem system = ThisSystem);

inline constexpr std::string_view Copyright = "Copyright 2026 zolt developers";

// An option's number's line, with the characters' names as the option table
// gives them: "1  アーク (99)".
std::string OptionNumberLine(std::size_t index);

std::string HelpText(Language language, HelpSystem system = ThisSystem);

std::string VersionText(Language language);

} // namespace zolt
