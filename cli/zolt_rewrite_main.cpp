// SPDX-License-Identifier: GPL-3.0-or-later
// zolt-rewrite: the rewrite without a window, one request per file.

#include "backup_file.h"
#include "checked_format.h"
#include "option_list.h"
#include "rewrite_asking.h"
#include "rewrite_save_file.h"
#include "save_fields.h"
#include "save_report.h"
#include "stop_request.h"
#include "text_conversion.h"
#include "text_output.h"
#ifdef _WIN32
#include "wildcards.h"
#endif

#include <cstdio>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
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

struct Request {
    zolt::RewriteOptions options;
    bool dryRun = false;
    bool backup = false;
    bool force = false;
    bool show = false;
    bool json = false;
    std::vector<std::filesystem::path> files;
};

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
           "                      whose backup cannot be made is refused here too\n"
           "  -b, --backup        copy each FILE to FILE.bak (or the first free FILE.bak.N)\n"
           "                      once it has passed every check, and before it is\n"
           "                      written; FILE is left alone when the copy fails; the\n"
           "                      copy keeps FILE's permissions and access and modification\n"
           "                      times, as cp -p does\n"
           "  -f, --force         rewrite even a save whose values to be overwritten are\n"
           "                      not all digits\n"
           "  -s, --show          print the money and each character's five values, as\n"
           "                      \"FILE: CAPTION VALUE...\", and change nothing; a value\n"
           "                      that is not all digits shows as ?? with its bytes in hex\n"
           "      --json          with --show: one JSON object a line, one for each FILE;\n"
           "                      a refused FILE's is {\"file\":FILE,\"refused\":\n"
           "                      {\"text\":NOTICE,\"caption\":CAPTION}}\n"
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
           "character in caret notation as cat -v shows it (^I for a tab), and bytes\n"
           "that are not UTF-8 as �.\n"
           "\n"
           "Exit status: 0 when every FILE was rewritten (or, with --show, read, with\n"
           "digits in every value), 1 when any was refused or failed, or when output\n"
           "could not be written, 2 for a usage error; a run ended by a signal ends as\n"
           "that signal ends a program (130 for Ctrl+C in a shell).\n";
    Say(stdout, out.str());
}

int UsageError(std::string_view message) {
    Say(stderr, "zolt-rewrite: " + std::string(message) + "\nTry 'zolt-rewrite --help'.\n");
    return ExitUsage;
}

// Nothing when the arguments ask for help or version, or are wrong; then
// `exitStatus` says how to end.
std::optional<Request> ParseArguments(const std::vector<std::string>& arguments, int& exitStatus) {
    Request request;
    bool filesOnly = false;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string_view argument = arguments[index];
        if (filesOnly || argument == "-" || !argument.starts_with('-')) {
            request.files.push_back(zolt::PathFromUtf8(argument));
        } else if (argument == "--") {
            filesOnly = true;
        } else if (argument == "-h" || argument == "--help") {
            PrintUsage();
            exitStatus = ExitDone;
            return std::nullopt;
        } else if (argument == "--version") {
            Say(stdout, "zolt-rewrite " ZOLT_VERSION "\n"
                        "Copyright 2026 zolt developers\n"
                        "License GPLv3+: GNU GPL version 3 or later "
                        "<https://gnu.org/licenses/gpl.html>.\n"
                        "This is free software: you are free to change and redistribute it.\n"
                        "There is NO WARRANTY, to the extent permitted by law.\n");
            exitStatus = ExitDone;
            return std::nullopt;
        } else if (argument == "-a" || argument == "--all") {
            request.options.set();
        } else if (argument == "-n" || argument == "--dry-run") {
            request.dryRun = true;
        } else if (argument == "-b" || argument == "--backup") {
            request.backup = true;
        } else if (argument == "-f" || argument == "--force") {
            request.force = true;
        } else if (argument == "-s" || argument == "--show") {
            request.show = true;
        } else if (argument == "--json") {
            request.json = true;
        } else if (argument == "-o" || argument == "--options" ||
                   argument.starts_with("--options=")) {
            std::string_view list;
            if (argument.starts_with("--options=")) {
                list = argument.substr(std::string_view("--options=").size());
            } else if (index + 1 < arguments.size()) {
                list = arguments[++index];
            } else {
                exitStatus = UsageError("option list missing after " + std::string(argument));
                return std::nullopt;
            }
            const auto options = zolt::ParseOptionList(list);
            if (!options) {
                exitStatus = UsageError("option list '" + std::string(list) +
                                        "' must be numbers 1 to 16, such as 1-15,16");
                return std::nullopt;
            }
            request.options |= *options;
        } else {
            exitStatus = UsageError("unknown flag " + std::string(argument));
            return std::nullopt;
        }
    }
    if (request.show &&
        (request.options.any() || request.backup || request.dryRun || request.force)) {
        exitStatus = UsageError("--show changes nothing and takes no -o, -a, -n, -b or -f");
        return std::nullopt;
    }
    if (request.json && !request.show) {
        exitStatus = UsageError("--json goes with --show");
        return std::nullopt;
    }
    if (request.files.empty()) {
        exitStatus = UsageError("no save file given");
        return std::nullopt;
    }
#ifdef _WIN32
    request.files = zolt::ExpandWildcards(request.files); // cmd leaves that to the program
#endif
    return request;
}

// Each line goes out whole and at once, so that a batch cut short by a signal
// has reported exactly the files it finished; a name shows on one line, so
// that no name can make a line of its own.
void PrintLine(std::FILE* stream, const std::filesystem::path& file, std::string_view text) {
    Say(stream, zolt::VisibleName(zolt::Utf8OfPath(file)) + ": " + std::string(text) + "\n");
}

bool Refuse(const std::filesystem::path& file, std::string_view text) {
    PrintLine(stderr, file, text);
    return false;
}

// Why a save whose values to be overwritten are not all digits is refused:
// it is not one of scenarios 15 to 25, and the digits would spoil it.
std::string ForeignSaveRefusal(const zolt::SaveField& field) {
    return zolt::ForeignFieldText(field) + "-f で書き換えます";
}

std::optional<zolt::Notice> RefuseForeignSave(const zolt::SaveBlock& block,
                                              const Request& request) {
    if (request.force) {
        return std::nullopt;
    }
    const std::optional<zolt::SaveField> field = zolt::FirstForeignField(block, request.options);
    if (!field) {
        return std::nullopt;
    }
    return zolt::Notice{ForeignSaveRefusal(*field), "セーブデータエラー",
                        zolt::MessageBoxFlags::Ok | zolt::MessageBoxFlags::IconError};
}

bool Show(const std::filesystem::path& file, const Request& request) {
    zolt::SaveBlock block{};
    if (auto refusal = zolt::ReadSaveFile(file, block)) {
        if (request.json) {
            Say(stdout, zolt::RefusalJson(file, *refusal));
        }
        return Refuse(file, refusal->text);
    }
    Say(stdout,
        request.json ? zolt::SaveReportJson(file, block) : zolt::SaveReportText(file, block));
    return zolt::AllFieldsHoldDigits(block);
}

// The backup, the last step before the write: made only once the request has
// passed every check that can refuse it, from the file as opened for the
// rewrite. A dry run makes it and discards it, so that it refuses what the
// rewrite would.
zolt::BeforeWrite BackUp(const std::filesystem::path& file, const Request& request) {
    return [&file, &request](const zolt::SaveBlock&,
                             zolt::SaveFile& save) -> std::optional<zolt::Notice> {
        if (!request.backup) {
            return std::nullopt;
        }
        const bool copied = request.dryRun ? zolt::CanBackUpFile(file, save)
                                           : zolt::BackUpFile(file, save).has_value();
        return copied ? std::nullopt : std::optional(zolt::Notices::BackupFailed);
    };
}

bool Preview(const std::filesystem::path& file, const Request& request) {
    const zolt::BeforeWrite backUp = BackUp(file, request);
    const zolt::RewritePreview preview = zolt::PreviewSaveFile(
        file, request.options,
        [&](const zolt::SaveBlock& block, zolt::SaveFile& save) -> std::optional<zolt::Notice> {
            if (auto refusal = RefuseForeignSave(block, request)) {
                return refusal;
            }
            return backUp(block, save);
        });
    if (preview.refusal) {
        return Refuse(file, preview.refusal->text);
    }
    for (const zolt::ByteChange& change : preview.changes) {
        char line[64];
        zolt::FormatInto(line, "%zu: 0x%02x -> 0x%02x", change.offset, change.before, change.after);
        PrintLine(stdout, file, line);
    }
    if (preview.changes.empty()) {
        PrintLine(stdout, file, "no change");
    }
    return true;
}

bool Rewrite(const std::filesystem::path& file, const Request& request) {
    // -f is the yes that a window asks for before it rewrites a foreign save.
    std::optional<zolt::SaveField> foreign;
    const auto confirm = [&](const zolt::SaveField& field) {
        foreign = field;
        return request.force;
    };
    const std::optional<zolt::Notice> notice =
        zolt::RewriteSaveFileAsking(file, request.options, confirm, BackUp(file, request));
    if (!notice) {
        return Refuse(file, ForeignSaveRefusal(*foreign));
    }
    if (*notice != zolt::Notices::Done) {
        return Refuse(file, notice->text);
    }
    PrintLine(stdout, file, notice->text);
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

int Run(const std::vector<std::string>& arguments) {
    int exitStatus = ExitDone;
    const std::optional<Request> request = ParseArguments(arguments, exitStatus);
    if (!request) {
        return Finish(exitStatus);
    }
    // A stop request or a failed write ends the run between two files: every
    // file begun is finished and its line written, and none is begun after.
    zolt::DeferStopRequests();
    bool allDone = true;
    for (const std::filesystem::path& file : request->files) {
        if (zolt::StopRequested()) {
            break;
        }
        const bool done = request->show     ? Show(file, *request)
                          : request->dryRun ? Preview(file, *request)
                                            : Rewrite(file, *request);
        allDone = allDone && done;
        if (outputFailed) {
            return Finish(ExitRefused, &file);
        }
    }
    return Finish(allDone ? ExitDone : ExitRefused);
}

} // namespace

// Arguments arrive as UTF-8 on every platform: on Windows from the UTF-16
// command line, so that Japanese names survive whatever the code page.
#ifdef _WIN32
int wmain(int argc, wchar_t** argv) {
    return Run(zolt::Utf8Arguments(argc, argv));
}
#else
int main(int argc, char** argv) {
    return Run({argv + 1, argv + argc});
}
#endif
