// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/driver_texts.h"
#include "rewrite/patch_table.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zolt {

struct Request {
    RewriteOptions options;
    bool dryRun = false;
    bool backup = false;
    bool force = false;
    bool show = false;
    bool json = false;
    // Places among the arguments, so that each file is named by its argument
    // exactly as the system gave it.
    std::vector<std::size_t> files;

    friend bool operator==(const Request&, const Request&) = default;
};

struct HelpRequest {
    friend bool operator==(const HelpRequest&, const HelpRequest&) = default;
};
struct VersionRequest {
    friend bool operator==(const VersionRequest&, const VersionRequest&) = default;
};

// A command line that the driver cannot act on; each kind says what `typed`
// holds, for the message to echo.
struct UsageError {
    enum class Kind {
        UnrecognizedOption,    // a long flag that names none: `typed`
        AmbiguousOption,       // a long flag that begins several: `typed`, `possibilities`
        ArgumentNotAllowed,    // a value after '=' for the long flag `typed`, which takes none
        ArgumentMissing,       // the long flag `typed` last, with no list after it
        InvalidOption,         // a letter of a bundle that is no flag: `typed`
        LetterArgumentMissing, // -o last, with no list after it: `typed` is "o"
        BadList,               // the list `typed` is not option numbers
        ShowWithRewrite,       // --show with a flag that rewrites
        JsonWithoutShow,
        NoFile,
    };
    Kind kind;
    std::string typed;
    std::vector<std::string> possibilities;

    friend bool operator==(const UsageError&, const UsageError&) = default;
};

inline constexpr int UsageErrorKindCount = int(UsageError::Kind::NoFile) + 1;

using CommandLine = std::variant<Request, HelpRequest, VersionRequest, UsageError>;

enum class FlagKind { Switch, All, List, Help, Version };

// One row per flag for the reader, --help and the manual page, so that none
// of them can know a flag that the others do not.
struct Flag {
    char letter; // '\0' for a flag with no short name
    std::string_view name;
    FlagKind kind;
    bool Request::*member; // the switch that a Switch sets
    SystemText help;
};
// In the order that an ambiguous abbreviation lists them, as getopt_long's
// table does.
// clang-format off
inline constexpr Flag Flags[] = {
    {'a',  "--all",     FlagKind::All,     nullptr,          Text::HelpOptionAll},
    {'n',  "--dry-run", FlagKind::Switch,  &Request::dryRun, Text::HelpOptionDryRun},
    {'b',  "--backup",  FlagKind::Switch,  &Request::backup, {Text::HelpOptionBackup,
                                                              Text::HelpOptionBackupWindows}},
    {'f',  "--force",   FlagKind::Switch,  &Request::force,  Text::HelpOptionForce},
    {'s',  "--show",    FlagKind::Switch,  &Request::show,   Text::HelpOptionShow},
    {'\0', "--json",    FlagKind::Switch,  &Request::json,   Text::HelpOptionJson},
    {'o',  "--options", FlagKind::List,    nullptr,          Text::HelpOptionList},
    {'h',  "--help",    FlagKind::Help,    nullptr,          Text::HelpOptionHelp},
    {'\0', "--version", FlagKind::Version, nullptr,          Text::HelpOptionVersion},
};
// clang-format on

// Reads the arguments after the program's name as getopt_long does, flags
// anywhere among the files. Help and version are answered as soon as they
// are read, whatever follows them.
CommandLine ReadCommandLine(const std::vector<std::string>& arguments);

// The names that the long flag as typed ("--sh", "--sh=1") stands for, as
// getopt_long matches them: an exact name alone, else each that it begins.
std::vector<std::string_view> LongNamesMatching(std::span<const std::string_view> names,
                                                std::string_view typed);

} // namespace zolt
