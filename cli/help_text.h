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

inline constexpr std::string_view Copyright = "Copyright 2026 zolt developers";

// An option's number's line, with the characters' names as the option table
// gives them: "1  アーク (99)".
std::string OptionNumberLine(std::size_t index);

std::string HelpText(Language language);

std::string VersionText(Language language);

} // namespace zolt
