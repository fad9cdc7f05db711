// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include "option_list.h"

#include <optional>

namespace zolt {
namespace {

using Kind = UsageError::Kind;

// The flags that take no value, by their short and long names.
struct Switch {
    char letter; // '\0' for a flag with no short name
    std::string_view name;
};
constexpr Switch Switches[] = {
    {'a', "--all"},  {'n', "--dry-run"}, {'b', "--backup"}, {'f', "--force"},
    {'s', "--show"}, {'\0', "--json"},   {'h', "--help"},   {'\0', "--version"},
};

class Reader {
public:
    explicit Reader(const std::vector<std::string>& arguments) : arguments_(arguments) {}

    CommandLine Read() {
        bool filesOnly = false;
        for (index_ = 0; index_ < arguments_.size(); ++index_) {
            const std::string_view argument = arguments_[index_];
            std::optional<CommandLine> answer;
            if (filesOnly || argument == "-" || !argument.starts_with('-')) {
                request_.files.push_back(index_);
            } else if (argument == "--") {
                filesOnly = true;
            } else if (argument.starts_with("--")) {
                answer = ReadLong(argument);
            } else {
                answer = ReadBundle(argument);
            }
            if (answer) {
                return *answer;
            }
        }
        return Checked();
    }

private:
    // Sets the flag named by its short or long name; an answer when the
    // flag is one, or is none.
    std::optional<CommandLine> Set(std::string_view name) {
        if (name == "--help") {
            return HelpRequest{};
        }
        if (name == "--version") {
            return VersionRequest{};
        }
        if (name == "--all") {
            request_.options.set();
        }
        request_.dryRun |= name == "--dry-run";
        request_.backup |= name == "--backup";
        request_.force |= name == "--force";
        request_.show |= name == "--show";
        request_.json |= name == "--json";
        return std::nullopt;
    }

    std::optional<CommandLine> AddList(std::string_view list) {
        const auto options = ParseOptionList(list);
        if (!options) {
            return UsageError{Kind::BadList, std::string(list), {}};
        }
        request_.options |= *options;
        return std::nullopt;
    }

    // The list after the flag, in the next argument.
    std::optional<CommandLine> AddNextList(std::string_view flag) {
        if (index_ + 1 >= arguments_.size()) {
            return UsageError{Kind::ListMissing, std::string(flag), {}};
        }
        return AddList(arguments_[++index_]);
    }

    std::optional<CommandLine> ReadLong(std::string_view argument) {
        constexpr std::string_view Options = "--options";
        if (argument == Options) {
            return AddNextList(argument);
        }
        if (argument.starts_with(Options) && argument[Options.size()] == '=') {
            return AddList(argument.substr(Options.size() + 1));
        }
        for (const Switch& flag : Switches) {
            if (argument == flag.name) {
                return Set(flag.name);
            }
        }
        return UsageError{Kind::UnknownFlag, std::string(argument), {}};
    }

    // "-nbo1,3": letters of flags, the last of which may be -o with its
    // list attached.
    std::optional<CommandLine> ReadBundle(std::string_view argument) {
        for (std::size_t at = 1; at < argument.size(); ++at) {
            const char letter = argument[at];
            if (letter == 'o') {
                return at + 1 < argument.size() ? AddList(argument.substr(at + 1))
                                                : AddNextList(argument);
            }
            const Switch* found = nullptr;
            for (const Switch& flag : Switches) {
                if (flag.letter != '\0' && flag.letter == letter) {
                    found = &flag;
                }
            }
            if (!found) {
                // A first letter that is no flag makes the whole argument
                // none, as a file's name by a wildcard may be.
                // A letter that is not ASCII is a character's first byte:
                // the rest goes with it.
                if (at == 1) {
                    return UsageError{Kind::UnknownFlag, std::string(argument), {}};
                }
                const std::size_t length =
                    static_cast<unsigned char>(letter) < 0x80 ? 1 : std::string_view::npos;
                return UsageError{Kind::UnknownFlagInBundle,
                                  "-" + std::string(argument.substr(at, length)),
                                  std::string(argument)};
            }
            if (auto answer = Set(found->name)) {
                return answer;
            }
        }
        return std::nullopt;
    }

    CommandLine Checked() const {
        if (request_.show &&
            (request_.options.any() || request_.backup || request_.dryRun || request_.force)) {
            return UsageError{Kind::ShowWithRewrite, {}, {}};
        }
        if (request_.json && !request_.show) {
            return UsageError{Kind::JsonWithoutShow, {}, {}};
        }
        if (request_.files.empty()) {
            return UsageError{Kind::NoFile, {}, {}};
        }
        return request_;
    }

    const std::vector<std::string>& arguments_;
    std::size_t index_ = 0;
    Request request_;
};

} // namespace

CommandLine ReadCommandLine(const std::vector<std::string>& arguments) {
    return Reader(arguments).Read();
}

} // namespace zolt
