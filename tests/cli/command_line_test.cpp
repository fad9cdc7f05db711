// SPDX-License-Identifier: GPL-3.0-or-later
// The command line as users type it: each line of the tables, the request
// it makes or the usage error it gets.
#include "command_line.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using zolt::ReadCommandLine;
using zolt::Request;
using zolt::UsageError;
using Kind = zolt::UsageError::Kind;

// Splits at whitespace with no quoting, so a table line cannot express an empty word or one
// holding a space. An empty line gives no words at all, as a command with no arguments would.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

// Takes option numbers as users type them, from 1, and sets the bits counted from 0: option 16 is
// bit 15.
zolt::RewriteOptions Options(std::initializer_list<int> numbers) {
    zolt::RewriteOptions options;
    for (const int number : numbers) {
        options.set(number - 1);
    }
    return options;
}

// The files are positions in the word list, not names. The default of 1 suits a line whose only
// flag is one word, as in "-o1,3 A.USG"; "-o 1,3 A.USG" needs 2, since the list is a word of its
// own.
Request Rewrite(std::initializer_list<int> numbers, std::vector<std::size_t> files = {1}) {
    Request request;
    request.options = Options(numbers);
    request.files = std::move(files);
    return request;
}

// Takes the request by value and returns the changed copy, so calls can be nested and a shared
// base such as `all` stays as it was for the other rows.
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
    all.options.set();
    Request show;
    show.show = true;
    show.files = {1};
    Request dryBackup = With(With(Rewrite({1, 3}, {2}), &Request::dryRun), &Request::backup);
    Request everything = With(With(With(all, &Request::dryRun), &Request::backup), &Request::force);
    // Spellings of one request differ only in where the file lands: "-o 1 -o 3 A.USG" is five
    // words, so its file is 4, and the two lists add up rather than the last one winning.
    const Accepted table[] = {
        {"-o 1,3 A.USG", Rewrite({1, 3}, {2})},
        {"-o1,3 A.USG", Rewrite({1, 3})},
        {"--options=1,3 A.USG", Rewrite({1, 3})},
        {"--options 1,3 A.USG", Rewrite({1, 3}, {2})},
        {"A.USG -o 16", Rewrite({16}, {0})},
        {"-o 1 -o 3 A.USG", Rewrite({1, 3}, {4})},
        {"-nb -o 1,3 A.USG",
         [&] {
             // The same flags as "-nbo 1,3 A.USG", but with -o split off the file moves from word
             // 2 to word 3.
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
             // After "--" a word that starts with a dash is a file.
             Request request = all;
             request.files = {2};
             return request;
         }()},
        {"-a -- -- -a",
         [&] {
             // Only the first "--" ends the flags; the second one and the "-a" after it are files,
             // at 2 and 3.
             Request request = all;
             request.files = {2, 3};
             return request;
         }()},
        {"-a - B.USG",
         [&] {
             // A lone "-" is taken as a file, not as a flag with no letter.
             Request request = all;
             request.files = {1, 2};
             return request;
         }()},
    };
    for (const Accepted& row : table) {
        const zolt::CommandLine line = ReadCommandLine(Words(row.line));
        // Must stop here on failure, because std::get throws when the line was read as anything
        // but a Request. The rows after a failing one are then not tried.
        ASSERT_TRUE(std::holds_alternative<Request>(line)) << row.line;
        EXPECT_EQ(std::get<Request>(line), row.request) << row.line;
    }
}

TEST(CommandLine, AnswersHelpAndVersionWhereTheyAre) {
    // Help wins as soon as it is reached, even inside a bundle, so neither the unknown -x after it
    // nor the lack of a file is reported.
    for (const char* line : {"-h", "--help", "-nh A.USG", "-a --help -x", "-o 1 -h"}) {
        EXPECT_EQ(ReadCommandLine(Words(line)), zolt::CommandLine(zolt::HelpRequest{})) << line;
    }
    for (const char* line : {"--version", "A.USG --version -x"}) {
        EXPECT_EQ(ReadCommandLine(Words(line)), zolt::CommandLine(zolt::VersionRequest{})) << line;
    }
    // What comes before is read first.
    EXPECT_EQ(ReadCommandLine(Words("-x --help")),
              zolt::CommandLine(UsageError{Kind::UnknownFlag, "-x", {}}));
    // After "--", a file.
    EXPECT_TRUE(std::holds_alternative<Request>(ReadCommandLine(Words("-a -- --help"))));
}

// The error holds its kind, the offending word or list, and, for an unknown flag inside a bundle,
// the whole bundle as typed.
struct Refused {
    std::string line;
    UsageError error;
};

TEST(CommandLine, RefusesWhatIsWrong) {
    // A bundle whose first letter is unknown is reported whole, as "-xn"; when a known letter
    // comes first, the rest is reported beside the bundle, as "-x" in "-nx". The literals with hex
    // escapes are split because a and b are hex digits and would otherwise be read as part of the
    // escape. In "-on" the n is the list of -o, not a flag.
    const Refused table[] = {
        {"-x A.USG", {Kind::UnknownFlag, "-x", {}}},
        {"-xn A.USG", {Kind::UnknownFlag, "-xn", {}}},
        {"-nx A.USG", {Kind::UnknownFlagInBundle, "-x", "-nx"}},
        {"-n\xe2\x80\xae"
         "ab A.USG",
         {Kind::UnknownFlagInBundle,
          "-\xe2\x80\xae"
          "ab",
          "-n\xe2\x80\xae"
          "ab"}},
        {"--all=1 A.USG", {Kind::UnknownFlag, "--all=1", {}}},
        {"--option=1 A.USG", {Kind::UnknownFlag, "--option=1", {}}},
        {"--optionsx A.USG", {Kind::UnknownFlag, "--optionsx", {}}},
        {"--dry A.USG", {Kind::UnknownFlag, "--dry", {}}},
        {"-j A.USG", {Kind::UnknownFlag, "-j", {}}},
        {"A.USG -o", {Kind::ListMissing, "-o", {}}},
        {"A.USG -nbo", {Kind::ListMissing, "-nbo", {}}},
        {"A.USG --options", {Kind::ListMissing, "--options", {}}},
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
        // Comparing whole variants checks the alternative, the kind and both texts at once, with
        // no std::get that could throw, so a failing row does not stop the rest.
        EXPECT_EQ(ReadCommandLine(Words(row.line)), zolt::CommandLine(row.error)) << row.line;
    }
}

} // namespace
