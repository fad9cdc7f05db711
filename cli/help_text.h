// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "driver_texts.h"

#include <cstddef>
#include <string>
#include <string_view>

// --help, and the parts of it that the manual page shows its own way.
namespace zolt {

inline constexpr std::string_view Synopses[] = {
    "zolt-rewrite [-o LIST | -a] [-n] [-b] [-f] FILE...",
    "zolt-rewrite -s [--json] FILE...",
};

struct OptionHelp {
    std::string_view flags;
    Text description;
};
inline constexpr OptionHelp OptionHelps[] = {
    {"-o, --options LIST", Text::HelpOptionList}, {"-a, --all", Text::HelpOptionAll},
    {"-n, --dry-run", Text::HelpOptionDryRun},    {"-b, --backup", Text::HelpOptionBackup},
    {"-f, --force", Text::HelpOptionForce},       {"-s, --show", Text::HelpOptionShow},
    {"    --json", Text::HelpOptionJson},         {"-h, --help", Text::HelpOptionHelp},
    {"    --version", Text::HelpOptionVersion},
};

// The paragraphs after the option numbers, in their order.
inline constexpr Text HelpEnd[] = {Text::HelpOutcomes, Text::HelpNames, Text::HelpCodes,
                                   Text::HelpLanguage, Text::HelpExitStatus};

// The system whose words --help gives: Windows has no signals, no cp -p and
// no locale's variables, so a few rows have a second text for it.
enum class HelpSystem { Posix, Windows };
#ifdef _WIN32
inline constexpr HelpSystem ThisSystem = HelpSystem::Windows;
#else
inline constexpr HelpSystem ThisSystem = HelpSystem::Posix;
#endif

struct SystemRow {
    Text posix;
    Text windows;
};
inline constexpr SystemRow WindowsRows[] = {
    {Text::HelpOptionBackup, Text::HelpOptionBackupWindows},
    {Text::HelpOutcomes, Text::HelpOutcomesWindows},
    {Text::HelpLanguage, Text::HelpLanguageWindows},
    {Text::HelpExitStatus, Text::HelpExitStatusWindows},
};

// A row of --help in the system's words; the manual page (POSIX only) takes
// the POSIX rows.
std::string_view HelpRow(Text id, Language language, HelpSystem system = ThisSystem);

inline constexpr std::string_view Copyright = "Copyright 2026 zolt developers";

// An option's number's line, with the characters' names as the option table
// gives them: "1  アーク (99)".
std::string OptionNumberLine(std::size_t index);

std::string HelpText(Language language, HelpSystem system = ThisSystem);

std::string VersionText(Language language);

} // namespace zolt
