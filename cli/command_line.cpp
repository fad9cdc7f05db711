// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_line.h"

#include "cli/option_list.h"
#include "rewrite/text_conversion.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>

namespace zolt {
namespace {

using Kind = UsageError::Kind;

// Turns the arguments into one CommandLine: a filled request, an answer for help or version, or an
// error. Reader walks them once; its helpers return an empty optional to go on, or a result that
// ends the walk, so the first error or help flag wins. Flags gather in request_, and conflicts
// between them are tested only after the last argument, since they may come in any order. Long and
// short flags are both looked up in the Flags table.
constexpr auto LongNames = [] {
    std::array<std::string_view, std::size(Flags)> names;
    std::ranges::transform(Flags, names.begin(), &Flag::name);
    return names;
}();

// Good for one Read, since request_ gathers and is not reset. It keeps a reference to the
// arguments, which must outlive it.
class Reader {
public:
    explicit Reader(const std::vector<std::string>& arguments) : arguments_(arguments) {}

    CommandLine Read() {
        bool filesOnly = false;
        for (index_ = 0; index_ < arguments_.size(); ++index_) {
            const std::string_view argument = arguments_[index_];
            std::optional<CommandLine> answer;
            // A lone "-" counts as a file, and so does anything after "--", even "-n".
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
    // Help and version are answers; the other flags only set the request.
    std::optional<CommandLine> Set(const Flag& flag) {
        switch (flag.kind) {
        case FlagKind::Help:
            return HelpRequest{};
        case FlagKind::Version:
            return VersionRequest{};
        case FlagKind::All:
            request_.options.set();
            break;
        case FlagKind::Switch:
            // The member pointer is null in the rows of other kinds, so only a Switch may use it.
            request_.*flag.member = true;
            break;
        case FlagKind::List: // read with its list, by the callers
            break;
        }
        return std::nullopt;
    }

    std::optional<CommandLine> AddList(std::string_view list) {
        const auto options = ParseOptionList(list);
        if (!options) {
            return UsageError{Kind::BadList, std::string(list), {}};
        }
        // Lists add up with each other and with --all; a later one takes nothing away.
        request_.options |= *options;
        return std::nullopt;
    }

    // The list in the next argument; `missing` when there is none.
    std::optional<CommandLine> AddNextList(UsageError missing) {
        if (index_ + 1 >= arguments_.size()) {
            return missing;
        }
        // Moves the walk's own index, so that Read does not take the list again as a file. The
        // argument is taken as a list even if it begins with '-'.
        return AddList(arguments_[++index_]);
    }

    // "--dry", "--options=1,3": the flag that the name or its abbreviation
    // stands for, with the value after '='. Getopt_long names the flag by its
    // whole name where it has found one, by what was typed where not.
    std::optional<CommandLine> ReadLong(std::string_view argument) {
        const std::vector<std::string_view> names = LongNamesMatching(LongNames, argument);
        if (names.empty()) {
            return UsageError{Kind::UnrecognizedOption, std::string(argument), {}};
        }
        if (names.size() > 1) {
            return UsageError{Kind::AmbiguousOption, std::string(argument),
                              std::vector<std::string>(names.begin(), names.end())};
        }
        const std::string_view name = names.front();
        // Always found, as LongNames is copied from this same table.
        const Flag& flag = *std::ranges::find(Flags, name, &Flag::name);
        const std::size_t equals = argument.find('=');
        if (flag.kind == FlagKind::List) {
            // "--options=" passes on an empty list instead of taking the next argument.
            return equals == std::string_view::npos
                       ? AddNextList({Kind::ArgumentMissing, std::string(name), {}})
                       : AddList(argument.substr(equals + 1));
        }
        if (equals != std::string_view::npos) {
            return UsageError{Kind::ArgumentNotAllowed, std::string(name), {}};
        }
        return Set(flag);
    }

    // "-nbo1,3": as with getopt, -o takes the rest of the argument as its
    // list, else the next argument.
    std::optional<CommandLine> ReadBundle(std::string_view argument) {
        // Read sends only arguments with something after the '-'. In "-nbo1,3", n and b set their
        // switches, then o at index 3 takes "1,3" and ends the bundle.
        for (std::size_t at = 1; at < argument.size(); ++at) {
            const char letter = argument[at];
            const auto found = std::ranges::find(Flags, letter, &Flag::letter);
            // The table marks a flag without a short name by '\0', so a zero byte in the argument
            // would otherwise match --json.
            if (letter == '\0' || found == std::end(Flags)) {
                // A byte that is not ASCII begins a character: echo it whole.
                return UsageError{
                    Kind::InvalidOption,
                    std::string(argument.substr(at, FirstUtf8Sequence(argument.substr(at)).length)),
                    {}};
            }
            if (found->kind == FlagKind::List) {
                return at + 1 < argument.size()
                           ? AddList(argument.substr(at + 1))
                           : AddNextList({Kind::LetterArgumentMissing, {letter}, {}});
            }
            // Help or version inside a bundle ends the reading, and the letters after it are not
            // looked at.
            if (auto answer = Set(*found)) {
                return answer;
            }
        }
        return std::nullopt;
    }

    CommandLine Checked() const {
        // The order decides which error is told when several apply: --show with --force and no
        // file reports the conflict, not the missing file.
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

    // Request::files holds indexes into this list, not copies of the names.
    const std::vector<std::string>& arguments_;
    std::size_t index_ = 0;
    Request request_;
};

} // namespace

CommandLine ReadCommandLine(const std::vector<std::string>& arguments) {
    return Reader(arguments).Read();
}

std::vector<std::string_view> LongNamesMatching(std::span<const std::string_view> names,
                                                std::string_view typed) {
    // With no '=' the count is npos and the whole text stays. "--sh=1" becomes "--sh" and finds
    // "--show"; "--=1" becomes "--", which begins every name in Flags and so is ambiguous.
    typed = typed.substr(0, typed.find('='));
    // Tried first, so that a name which also begins a longer one is not ambiguous.
    if (const auto exact = std::ranges::find(names, typed); exact != names.end()) {
        return {*exact};
    }
    std::vector<std::string_view> matching;
    for (const std::string_view name : names) {
        if (name.starts_with(typed)) {
            matching.push_back(name);
        }
    }
    return matching;
}

} // namespace zolt
