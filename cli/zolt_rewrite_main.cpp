// SPDX-License-Identifier: GPL-3.0-or-later
// zolt-rewrite: the rewrite without a window, one request per file.

#include "checked_format.h"
#include "command_line.h"
#include "rewrite_save_file.h"
#include "save_fields.h"
#include "save_report.h"
#include "save_rewrite.h"
#include "stop_request.h"
#include "text_conversion.h"
#include "text_output.h"
#ifdef _WIN32
#include "wildcards.h"
#endif

#include <csignal>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

constexpr int ExitDone = 0;
constexpr int ExitRefused = 1;
constexpr int ExitUsage = 2;

// Set once any output could not be written.
bool outputFailed = false;

void Say(std::FILE* stream, std::string_view text) {
    outputFailed = !zolt::WriteText(stream, text) || outputFailed;
}

void PrintUsage() {
    std::ostringstream out;
    out << "Usage: zolt-rewrite [-o LIST | -a] [-n] [-b] [-f] FILE...\n"
           "   or: zolt-rewrite -s [--json] FILE...\n"
           "Rewrite the save block of each save FILE (*.USG) in place: raise the chosen\n"
           "characters to 99 in all five values, or set the money to 60000.\n"
           "For saves of scenarios 15 to 25 only: a save whose values to be overwritten\n"
           "are not all digits is refused and left as it was.\n"
           "\n"
           "  -o, --options LIST  options to apply: numbers 1 to 16 separated by commas,\n"
           "                      with ranges, for example 1-15,16\n"
           "  -a, --all           apply all sixteen options\n"
           "  -n, --dry-run       print each byte that the options would change, as\n"
           "                      \"FILE: OFFSET: OLD -> NEW\", and change nothing; with -b,\n"
           "                      make the backup copy and discard it, so that a FILE\n"
           "                      whose backup cannot be made is refused here too; it\n"
           "                      opens nothing for writing, so it cannot foresee a FILE\n"
           "                      that refuses only that open (a running program, a\n"
           "                      sandbox that refuses writes at open)\n"
           "  -b, --backup        copy each FILE to FILE.bak (or the first free FILE.bak.N)\n"
           "                      once it has passed every check and opened for writing,\n"
           "                      and before it is written; FILE is left alone when the\n"
           "                      open or the copy fails, with no backup; the copy\n"
           "                      keeps FILE's permissions, its access and modification\n"
           "                      times and, where allowed (as root), its owner and\n"
           "                      group, as cp -p does\n"
           "  -f, --force         rewrite even a save whose values to be overwritten are\n"
           "                      not all digits\n"
           "  -s, --show          print the money and each character's five values, as\n"
           "                      \"FILE: CAPTION VALUE...\", and change nothing; a value\n"
           "                      that is not all digits shows as ?? with its bytes in hex\n"
           "      --json          with --show: one JSON object a line, one for each FILE;\n"
           "                      a refused FILE's is {\"file\":FILE,\"refused\":\n"
           "                      {\"text\":NOTICE,\"caption\":CAPTION}}; a FILE whose\n"
           "                      name is not UTF-8 (on Windows: UTF-16) also has its\n"
           "                      bytes (on Windows: UTF-16LE) in base64 as \"file_bytes\"\n"
           "  -h, --help          print this help and exit\n"
           "      --version       print the version and exit\n"
           "\n"
           "Option numbers:\n";
    for (std::size_t index = 0; index < zolt::OptionCount; ++index) {
        const zolt::PatchOption& option = zolt::PatchTable[index];
        out << "  " << (index < 9 ? " " : "") << index + 1 << "  " << option.caption << " ("
            << option.digits << ")\n";
    }
    out << "\n"
           "Each FILE is one request, in the order given. Its outcome is printed as\n"
           "\"FILE: NOTICE\": to standard output when the file was rewritten, to standard\n"
           "error when it was refused or failed; a refused file is left as it was.\n"
           "Ctrl+C, SIGTERM or SIGHUP lets the FILE at hand finish and its outcome be\n"
           "printed, and then ends the run; when output cannot be written, no FILE is\n"
           "begun after the one at hand, and standard error says \"write error; stopped\n"
           "after FILE\".\n"
           "A name shows on one line: a line break in it as ↵, any other control\n"
           "character in caret notation as cat -v shows it (^I for a tab), a control\n"
           "of the text's direction as its code point (<U+202E>), and bytes that are\n"
           "not UTF-8 as �; so does each flag or list that a usage error echoes.\n"
           "\n"
           "Exit status: 0 when every FILE was rewritten (or, with --show, read, with\n"
           "digits in every value), 1 when any was refused or failed, or when output\n"
           "could not be written, 2 for a usage error; a run ended by a signal ends as\n"
           "that signal ends a program (130 for Ctrl+C in a shell).\n";
    Say(stdout, out.str());
}

int ReportUsageError(std::string_view message) {
    Say(stderr,
        "zolt-rewrite: " + std::string(message) + "\nzolt-rewrite: Try 'zolt-rewrite --help'.\n");
    return ExitUsage;
}

// A usage error echoes what was typed as names are shown, since a shell's
// wildcard can make a file's name an argument.
std::string UsageMessage(const zolt::UsageError& error) {
    const std::string typed = zolt::VisibleName(error.typed);
    switch (error.kind) {
        using enum zolt::UsageError::Kind;
    case UnknownFlag:
        return "unknown flag " + typed;
    case UnknownFlagInBundle:
        return "unknown flag " + typed + " in " + zolt::VisibleName(error.bundle);
    case ListMissing:
        return "option list missing after " + typed;
    case BadList:
        return "option list '" + typed + "' must be numbers 1 to 16, such as 1-15,16";
    case ShowWithRewrite:
        return "--show changes nothing and takes no -o, -a, -n, -b or -f";
    case JsonWithoutShow:
        return "--json goes with --show";
    case NoFile:
        return "no save file given";
    }
    return {};
}

void PrintVersion() {
    Say(stdout, "zolt-rewrite " ZOLT_VERSION "\n"
                "Copyright 2026 zolt developers\n"
                "License GPLv3+: GNU GPL version 3 or later "
                "<https://gnu.org/licenses/gpl.html>.\n"
                "This is free software: you are free to change and redistribute it.\n"
                "There is NO WARRANTY, to the extent permitted by law.\n");
}

// The request, with its files named by the arguments as the system gave
// them, so that a file is named exactly, even by what UTF-8 cannot hold;
// nothing when the arguments ask for help or version, or are wrong, and
// then `exitStatus` says how to end.
struct Files {
    zolt::Request request;
    std::vector<std::filesystem::path> files;
};
std::optional<Files> ParseArguments(const std::vector<std::string>& arguments,
                                    const std::vector<std::filesystem::path>& names,
                                    int& exitStatus) {
    const zolt::CommandLine line = zolt::ReadCommandLine(arguments);
    exitStatus = ExitDone;
    if (std::holds_alternative<zolt::HelpRequest>(line)) {
        PrintUsage();
        return std::nullopt;
    }
    if (std::holds_alternative<zolt::VersionRequest>(line)) {
        PrintVersion();
        return std::nullopt;
    }
    if (const auto* error = std::get_if<zolt::UsageError>(&line)) {
        exitStatus = ReportUsageError(UsageMessage(*error));
        return std::nullopt;
    }
    Files request{std::get<zolt::Request>(line), {}};
    for (const std::size_t index : request.request.files) {
        request.files.push_back(names[index]);
    }
#ifdef _WIN32
    request.files = zolt::ExpandWildcards(request.files); // cmd leaves that to the program
#endif
    return request;
}

// Each line goes out whole and at once, so that a batch cut short by a signal
// has reported exactly the files it finished; a name shows on one line, so
// that no name can make a line of its own. A line on standard error names
// the program, as other tools' do, so that a pipeline's reader can tell who
// spoke; a line on standard output keeps the format that scripts read.
void PrintLine(std::FILE* stream, const std::filesystem::path& file, std::string_view text) {
    Say(stream, std::string(stream == stderr ? "zolt-rewrite: " : "") +
                    zolt::VisibleName(zolt::Utf8OfPath(file)) + ": " + std::string(text) + "\n");
}

bool Refuse(const std::filesystem::path& file, const zolt::Refusal& refusal) {
    PrintLine(stderr, file, refusal.notice.text);
    return false;
}

// Why a save whose values to be overwritten are not all digits is refused:
// it is not one of scenarios 15 to 25, and the digits would spoil it.
zolt::Refusal ForeignSaveRefusal(const zolt::SaveField& field) {
    return {zolt::RefusalKind::Foreign,
            {zolt::ForeignFieldText(field) + "-f で書き換えます", "セーブデータエラー",
             zolt::MessageBoxFlags::Ok | zolt::MessageBoxFlags::IconError},
            {}};
}

bool Show(const std::filesystem::path& file, const zolt::Request& request) {
    zolt::SaveBlock block{};
    if (auto refusal = zolt::ReadSaveFile(file, block)) {
        if (request.json) {
            Say(stdout, zolt::RefusalJson(file, refusal->notice));
        }
        return Refuse(file, *refusal);
    }
    Say(stdout,
        request.json ? zolt::SaveReportJson(file, block) : zolt::SaveReportText(file, block));
    return zolt::AllFieldsHoldDigits(block);
}

// The save opened and checked for the request, the driver's own check last:
// -f is the yes that a window asks for before it rewrites a foreign save.
std::variant<zolt::SaveRewrite, zolt::Refusal> OpenChecked(const std::filesystem::path& file,
                                                           const zolt::Request& request) {
    auto opened = zolt::OpenForRewrite(file, request.options);
    if (const auto* save = std::get_if<zolt::SaveRewrite>(&opened); save && !request.force) {
        if (const auto field = save->FirstForeignField()) {
            return ForeignSaveRefusal(*field);
        }
    }
    return opened;
}

bool Preview(const std::filesystem::path& file, const zolt::Request& request) {
    const auto opened = OpenChecked(file, request);
    if (const auto* refusal = std::get_if<zolt::Refusal>(&opened)) {
        return Refuse(file, *refusal);
    }
    const auto& save = std::get<zolt::SaveRewrite>(opened);
    // The backup's copy is made and discarded, so that the dry run refuses
    // what the rewrite would.
    if (request.backup) {
        if (auto refusal = save.TryBackUp()) {
            return Refuse(file, *refusal);
        }
    }
    const std::vector<zolt::ByteChange> changes = save.Changes();
    for (const zolt::ByteChange& change : changes) {
        char line[64];
        zolt::FormatInto(line, "%zu: 0x%02x -> 0x%02x", change.offset, change.before, change.after);
        PrintLine(stdout, file, line);
    }
    if (changes.empty()) {
        PrintLine(stdout, file, "no change");
    }
    return true;
}

bool Rewrite(const std::filesystem::path& file, const zolt::Request& request) {
    auto opened = OpenChecked(file, request);
    if (const auto* refusal = std::get_if<zolt::Refusal>(&opened)) {
        return Refuse(file, *refusal);
    }
    auto& save = std::get<zolt::SaveRewrite>(opened);
    // The backup, the last step before the write: made only once the request
    // has passed every check and the file has opened for writing, from the
    // file as opened for the rewrite.
    if (request.backup) {
        if (auto refusal = save.BackUp()) {
            return Refuse(file, *refusal);
        }
    }
    if (auto failure = save.Commit()) {
        return Refuse(file, *failure);
    }
    PrintLine(stdout, file, zolt::Notices::Done.text);
    return true;
}

// Output that could not be written is a failure, as it is for the core
// utilities: a usage error stays one, anything else ends with ExitRefused.
// `lastFile` is the file whose output failed, when it was one's; a stop
// that was requested ends the program here.
int Finish(int exitStatus, const std::filesystem::path* lastFile = nullptr) {
    if (outputFailed) {
        zolt::WriteText(stderr, "zolt-rewrite: write error" +
                                    (lastFile ? "; stopped after " +
                                                    zolt::VisibleName(zolt::Utf8OfPath(*lastFile))
                                              : std::string()) +
                                    "\n");
        exitStatus = exitStatus == ExitDone ? ExitRefused : exitStatus;
    }
    if (zolt::StopRequested()) {
        zolt::StopAsRequested();
    }
    return exitStatus;
}

int Run(const std::vector<std::string>& arguments,
        const std::vector<std::filesystem::path>& names) {
    int exitStatus = ExitDone;
    const std::optional<Files> parsed = ParseArguments(arguments, names, exitStatus);
    if (!parsed) {
        return Finish(exitStatus);
    }
    // A stop request or a failed write ends the run between two files: every
    // file begun is finished and its line written, and none is begun after.
    zolt::DeferStopRequests();
    bool allDone = true;
    const zolt::Request& request = parsed->request;
    for (const std::filesystem::path& file : parsed->files) {
        if (zolt::StopRequested()) {
            break;
        }
        const bool done = request.show     ? Show(file, request)
                          : request.dryRun ? Preview(file, request)
                                           : Rewrite(file, request);
        allDone = allDone && done;
        if (outputFailed) {
            return Finish(ExitRefused, &file);
        }
    }
    return Finish(allDone ? ExitDone : ExitRefused);
}

// The last resort: a failure that nothing here foresaw still ends the run
// with a line that says so, and as a refusal rather than a crash.
template <class Program> int WithLastResort(Program run) {
    std::string what = "unforeseen error";
    try {
        return run();
    } catch (const std::exception& error) {
        what = error.what();
    } catch (...) {
    }
    zolt::WriteText(stderr, "zolt-rewrite: " + zolt::VisibleName(what) + "\n");
    return ExitRefused;
}

} // namespace

// Arguments arrive as UTF-8 on every platform: on Windows from the UTF-16
// command line, so that Japanese names survive whatever the code page. The
// files are named by the arguments as the system gave them.
#ifdef _WIN32
int wmain(int argc, wchar_t** argv) {
    return WithLastResort([&] {
        return Run(zolt::Utf8Arguments(argc, argv),
                   std::vector<std::filesystem::path>(argv + 1, argv + argc));
    });
}
#else
int main(int argc, char** argv) {
    // A write to a pipe whose reader has gone fails, and is reported as output
    // that could not be written, from --help and usage errors on.
    std::signal(SIGPIPE, SIG_IGN);
    return WithLastResort([&] {
        return Run({argv + 1, argv + argc},
                   std::vector<std::filesystem::path>(argv + 1, argv + argc));
    });
}
#endif
