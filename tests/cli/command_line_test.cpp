// SPDX-License-Identifier: GPL-3.0-or-later
// The command line as users type it: each line of the tables, the request
// it makes or the usage error it gets.
#include "cli/command_line.h"
#include "cli/help_text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <sstream>

namespace zolt {

// A failing row shows the error it got, not its bytes.
void PrintTo(const UsageError& error, std::ostream* out) {
    *out << "UsageError{" << int(error.kind) << ", \"" << error.typed << "\"";
    // In the tables below only an ambiguous abbreviation (--=1) brings possibilities; for the
    // other errors this loop prints nothing.
    for (const std::string& name : error.possibilities) {
        *out << " " << name;
    }
    *out << "}";
}

} // namespace zolt

namespace {

using zolt::ReadCommandLine;
using zolt::Request;
using zolt::UsageError;
using Kind = zolt::UsageError::Kind;

// Splits on runs of whitespace and knows no quoting, so a row cannot hold a file name with a space
// or an empty argument. An empty line gives no arguments at all, which the row "" relies on.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

// The numbers are those a user types, from 1, while the bits count from 0: {1, 3} sets bits 0 and
// 2, and {} sets none.
zolt::RewriteOptions Options(std::initializer_list<int> numbers) {
    zolt::RewriteOptions options;
    for (const int number : numbers) {
        options.set(number - 1);
    }
    return options;
}

// The files are positions in the argument vector, not names. In "-o 1,3 A.USG" the words are -o at
// 0, 1,3 at 1 and the file at 2, hence {2}; the default {1} fits a single argument before the
// file, as in "-o1,3 A.USG".
Request Rewrite(std::initializer_list<int> numbers, std::vector<std::size_t> files = {1}) {
    Request request;
    request.options = Options(numbers);
    request.files = std::move(files);
    return request;
}

// Works on its own copy, so calls can be nested to add several flags and the request passed in
// stays as it was for other rows.
Request With(Request request, bool Request::*flag) {
    request.*flag = true;
    return request;
}

struct Accepted {
    std::string line;
    Request request;
};

TEST(CommandLine, AcceptsWhatUsersType) {
    Request all = Rewrite({});
    // With every option set, this is what -a and --all must give; the file stays at 1, after one
    // argument.
    all.options.set();
    Request show;
    show.show = true;
    show.files = {1};
    // The file is at 2 because this request is first of all that of "-nbo 1,3 A.USG", where the
    // bundle and its list are two arguments.
    Request dryBackup = With(With(Rewrite({1, 3}, {2}), &Request::dryRun), &Request::backup);
    Request everything = With(With(With(all, &Request::dryRun), &Request::backup), &Request::force);
    // Where the same flags are typed as more or fewer arguments, a row copies a request and
    // changes only the file positions. The rows also fix some rules: a repeated -o adds to the
    // earlier list, flags may follow the file, a lone "-" is a file, and only the first "--" ends
    // the flags, so in "-a -- -- -a" the words at 2 and 3 are both files.
    const Accepted table[] = {
        {"-o 1,3 A.USG", Rewrite({1, 3}, {2})},
        {"-o1,3 A.USG", Rewrite({1, 3})},
        {"--options=1,3 A.USG", Rewrite({1, 3})},
        {"--options 1,3 A.USG", Rewrite({1, 3}, {2})},
        {"A.USG -o 16", Rewrite({16}, {0})},
        {"-o 1 -o 3 A.USG", Rewrite({1, 3}, {4})},
        {"-nb -o 1,3 A.USG",
         [&] {
             // Here -nb, -o and 1,3 take positions 0 to 2, which moves the file to 3.
             Request request = dryBackup;
             request.files = {3};
             return request;
         }()},
        {"-n -b -o1,3 A.USG", With(With(Rewrite({1, 3}, {3}), &Request::dryRun), &Request::backup)},
        {"-nbo1,3 A.USG", With(With(Rewrite({1, 3}), &Request::dryRun), &Request::backup)},
        {"-nbo 1,3 A.USG", dryBackup},
        {"-nbfa A.USG", With(everything, &Request::force)},
        {"--dry-run --backup --force --all A.USG",
         [&] {
             // Four separate flags come before the file, where the bundle -nbfa is one argument,
             // so the file moves from 1 to 4.
             Request request = everything;
             request.files = {4};
             return request;
         }()},
        {"-a A.USG", all},
        {"-s A.USG", show},
        {"--show A.USG", show},
        {"-s --json A.USG",
         [&] {
             Request request = With(show, &Request::json);
             request.files = {2};
             return request;
         }()},
        {"-a -- -A.USG",
         [&] {
             // The "--" at 1 is not itself a file; the word after it is one in spite of its dash.
             Request request = all;
             request.files = {2};
             return request;
         }()},
        {"-a -- -- -a",
         [&] {
             Request request = all;
             request.files = {2, 3};
             return request;
         }()},
        {"-a - B.USG",
         [&] {
             Request request = all;
             request.files = {1, 2};
             return request;
         }()},
        // Long flags abbreviated as far as they name one alone, as getopt_long
        // takes them, the list after '=' or in the next argument.
        {"--al A.USG", all},
        {"--sh A.USG", show},
        {"--s A.USG", show},
        {"--sh --jso A.USG",
         [&] {
             Request request = With(show, &Request::json);
             request.files = {2};
             return request;
         }()},
        {"--dry --back --f --a A.USG",
         [&] {
             Request request = everything;
             request.files = {4};
             return request;
         }()},
        {"--opt=1,3 A.USG", Rewrite({1, 3})},
        {"--o=1,3 A.USG", Rewrite({1, 3})},
        {"--opt 1,3 A.USG", Rewrite({1, 3}, {2})},
        {"-a -- --sh",
         [&] {
             Request request = all;
             request.files = {2};
             return request;
         }()},
    };
    for (const Accepted& row : table) {
        // The kind of result is asserted first because std::get throws when the variant holds
        // something else. A row that is refused therefore ends the test, while a wrong request is
        // reported and the loop goes on.
        const zolt::CommandLine line = ReadCommandLine(Words(row.line));
        ASSERT_TRUE(std::holds_alternative<Request>(line)) << row.line;
        EXPECT_EQ(std::get<Request>(line), row.request) << row.line;
    }
}

TEST(CommandLine, AnswersHelpAndVersionWhereTheyAre) {
    // Neither answer needs a file, and reading stops at the flag: the wrong -x after --help is not
    // reported. Help is also found inside a bundle, as in -nh.
    for (const char* line : {"-h", "--help", "--he", "-nh A.USG", "-a --help -x", "-o 1 -h"}) {
        EXPECT_EQ(ReadCommandLine(Words(line)), zolt::CommandLine(zolt::HelpRequest{})) << line;
    }
    for (const char* line : {"--version", "--v", "A.USG --version -x"}) {
        EXPECT_EQ(ReadCommandLine(Words(line)), zolt::CommandLine(zolt::VersionRequest{})) << line;
    }
    // What comes before is read first.
    EXPECT_EQ(ReadCommandLine(Words("-x --help")),
              zolt::CommandLine(UsageError{Kind::InvalidOption, "x", {}}));
    // After "--", a file.
    EXPECT_TRUE(std::holds_alternative<Request>(ReadCommandLine(Words("-a -- --help"))));
}

struct Refused {
    std::string line;
    UsageError error;
};

TEST(CommandLine, RefusesWhatIsWrong) {
    // In the bundles, -o takes all that follows it as its list, so -on fails on the list "n" and
    // not for want of one. An empty value after '=' is a bad list, while no value at all is a
    // missing argument. "--=1" has an empty name, which begins every flag, so all of them are
    // possibilities, in table order. The string literals are split before "ab" because a and b are
    // hex digits and would otherwise be read into the escape.
    const Refused table[] = {
        // A letter that is no flag, wherever it is in its bundle; one that is
        // not ASCII with the rest of its character, and no more.
        {"-x A.USG", {Kind::InvalidOption, "x", {}}},
        {"-xn A.USG", {Kind::InvalidOption, "x", {}}},
        {"-nx A.USG", {Kind::InvalidOption, "x", {}}},
        {"-j A.USG", {Kind::InvalidOption, "j", {}}},
        {"-n\xe2\x80\xae"
         "ab A.USG",
         {Kind::InvalidOption, "\xe2\x80\xae", {}}},
        {"-n\xe2"
         "ab A.USG",
         {Kind::InvalidOption, "\xe2", {}}},
        // A long flag: what was typed where it names none, or more than one;
        // the flag's whole name where the value is wrong for it.
        {"--nosuch A.USG", {Kind::UnrecognizedOption, "--nosuch", {}}},
        {"--nosuch=3 A.USG", {Kind::UnrecognizedOption, "--nosuch=3", {}}},
        {"--optionsx A.USG", {Kind::UnrecognizedOption, "--optionsx", {}}},
        {"--dry-runs A.USG", {Kind::UnrecognizedOption, "--dry-runs", {}}},
        {"---all A.USG", {Kind::UnrecognizedOption, "---all", {}}},
        {"--=1 A.USG",
         {Kind::AmbiguousOption,
          "--=1",
          {"--all", "--dry-run", "--backup", "--force", "--show", "--json", "--options", "--help",
           "--version"}}},
        {"--all=1 A.USG", {Kind::ArgumentNotAllowed, "--all", {}}},
        {"--sh=1 A.USG", {Kind::ArgumentNotAllowed, "--show", {}}},
        {"--he= A.USG", {Kind::ArgumentNotAllowed, "--help", {}}},
        {"A.USG -o", {Kind::LetterArgumentMissing, "o", {}}},
        {"A.USG -nbo", {Kind::LetterArgumentMissing, "o", {}}},
        {"A.USG --options", {Kind::ArgumentMissing, "--options", {}}},
        {"A.USG --opt", {Kind::ArgumentMissing, "--options", {}}},
        {"--option=1x A.USG", {Kind::BadList, "1x", {}}},
        {"-o 0 A.USG", {Kind::BadList, "0", {}}},
        {"-o17 A.USG", {Kind::BadList, "17", {}}},
        {"-o 1,,2 A.USG", {Kind::BadList, "1,,2", {}}},
        {"--options= A.USG", {Kind::BadList, "", {}}},
        {"-no3-1 A.USG", {Kind::BadList, "3-1", {}}},
        {"-on A.USG", {Kind::BadList, "n", {}}},
        {"-s -a A.USG", {Kind::ShowWithRewrite, {}, {}}},
        {"-sn A.USG", {Kind::ShowWithRewrite, {}, {}}},
        {"-s -o1 A.USG", {Kind::ShowWithRewrite, {}, {}}},
        {"--json -a A.USG", {Kind::JsonWithoutShow, {}, {}}},
        {"-a", {Kind::NoFile, {}, {}}},
        {"-nbo1,3", {Kind::NoFile, {}, {}}},
        {"", {Kind::NoFile, {}, {}}},
        {"-a --", {Kind::NoFile, {}, {}}},
    };
    for (const Refused& row : table) {
        // The whole variant is compared, so a row also fails when the line is accepted, or when
        // the kind is right but the typed text or the possibilities differ.
        EXPECT_EQ(ReadCommandLine(Words(row.line)), zolt::CommandLine(row.error)) << row.line;
    }
}

// Each row of the flags is one flag for the reader and for --help alike:
// both its names ask for what the row says, --help names it with its help
// in each language and on each system, and names no flag that has no row.
TEST(CommandLine, ReadsEachFlagThatHelpNames) {
    // The left column of each flag as --help should print it, gathered in the first loop so that
    // the last one can look for help lines without a flag.
    std::set<std::string> columns;
    std::set<char> letters;
    std::set<std::string_view> names;
    for (const zolt::Flag& flag : zolt::Flags) {
        EXPECT_TRUE(names.insert(flag.name).second) << flag.name;
        // A flag without a letter holds zero there and is skipped, since several flags may lack
        // one; the letters that exist must differ.
        EXPECT_TRUE(!flag.letter || letters.insert(flag.letter).second) << flag.letter;
        std::vector<std::string> spellings = {std::string(flag.name)};
        if (flag.letter) {
            spellings.push_back({'-', flag.letter});
        }
        for (const std::string& spelling : spellings) {
            std::vector<std::string> line = {spelling};
            Request request = Rewrite({}, {1});
            // This is a copy, so a case that changes the request afterwards has to assign expected
            // again.
            zolt::CommandLine expected = request;
            switch (flag.kind) {
            case zolt::FlagKind::Switch:
                // --json goes only with --show.
                if (flag.member == &Request::json) {
                    // The added --show takes position 1 and pushes the file to 2.
                    line.push_back("--show");
                    request = With(request, &Request::show);
                    request.files = {2};
                }
                expected = With(request, flag.member);
                break;
            case zolt::FlagKind::All:
                request.options.set();
                expected = request;
                break;
            case zolt::FlagKind::List:
                line.push_back("3");
                // The list is an argument of its own here, so the file comes at 2.
                request = Rewrite({3}, {2});
                expected = request;
                break;
            case zolt::FlagKind::Help:
                expected = zolt::HelpRequest{};
                break;
            case zolt::FlagKind::Version:
                expected = zolt::VersionRequest{};
                break;
            }
            // Added after the words of each case, so that the file lands at the position the
            // request expects.
            line.push_back("A.USG");
            EXPECT_EQ(ReadCommandLine(line), expected) << spelling;
        }
        // A flag without a letter gets three spaces in place of "-n,", which keeps the long names
        // aligned.
        const std::string column = (flag.letter ? std::string{'-', flag.letter, ','} : "   ") +
                                   " " + std::string(flag.name) +
                                   (flag.kind == zolt::FlagKind::List ? " LIST" : "");
        columns.insert(column);
        for (const zolt::Language language : {zolt::Language::English, zolt::Language::Japanese}) {
            for (const zolt::HelpSystem system :
                 {zolt::HelpSystem::Posix, zolt::HelpSystem::Windows}) {
                const std::string_view help = zolt::TextOf(
                    system == zolt::HelpSystem::Windows ? flag.help.windows : flag.help.posix, language);
                const std::string text = zolt::HelpText(language, system);
                // The line break and the two spaces after the column make the match a whole column
                // at the start of a line, not part of a longer one.
                const std::string row = "\n  " + column + "  ";
                const std::size_t at = text.find(row);
                ASSERT_NE(at, std::string::npos) << column;
                // Skips the padding between the column and its help, whatever its width. Only the
                // first line is then compared, as longer help goes on in further lines.
                const std::size_t start = text.find_first_not_of(' ', at + row.size());
                EXPECT_EQ(text.substr(start, text.find('\n', start) - start),
                          help.substr(0, help.find('\n')))
                    << column;
            }
        }
    }
    for (const zolt::Language language : {zolt::Language::English, zolt::Language::Japanese}) {
        std::istringstream help(zolt::HelpText(language, zolt::HelpSystem::Posix));
        for (std::string line; std::getline(help, line);) {
            // Six spaces are the indent of two and the four that stand for a missing letter.
            if (line.starts_with("  -") || line.starts_with("      --")) {
                // The search starts at the first dash, since the indent itself holds two spaces.
                // The column ends at the next double space, and the indent is cut off to match the
                // form stored in columns.
                const std::size_t gap = line.find("  ", line.find('-'));
                EXPECT_TRUE(columns.contains(line.substr(2, gap - 2))) << line;
            }
        }
    }
}

// Matched against names that begin one another, as the driver's own do
// not: the exact name wins, and an abbreviation of more than one names them
// all, in their order.
TEST(CommandLine, MatchesLongNamesAsGetoptLongDoes) {
    // "--sh" begins both other names and stands last, so its exact match has to win over earlier
    // candidates.
    constexpr std::string_view names[] = {"--show", "--shout", "--sh"};
    struct Case {
        std::string_view typed;
        std::vector<std::string_view> matching;
    };
    // Only the part before the first '=' is matched, as "--shou=x=y" shows. A word longer than a
    // name, or with a single dash, matches nothing.
    const Case cases[] = {
        {"--sh", {"--sh"}},
        {"--sh=1", {"--sh"}},
        {"--show", {"--show"}},
        {"--shou", {"--shout"}},
        {"--shou=x=y", {"--shout"}},
        {"--sho", {"--show", "--shout"}},
        {"--s", {"--show", "--shout", "--sh"}},
        {"--showx", {}},
        {"--x", {}},
        {"-sh", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(zolt::LongNamesMatching(names, c.typed), c.matching) << c.typed;
    }
}

} // namespace
