// SPDX-License-Identifier: GPL-3.0-or-later
// zolt-rewrite: the rewrite without a window, one request per file.

#include "rewrite/checked_format.h"
#include "cli/command_line.h"
#include "cli/driver_texts.h"
#include "cli/help_text.h"
#include "cli/line_codeset.h"
#include "cli/refusal_words.h"
#include "rewrite/rewrite_save_file.h"
#include "rewrite/save_fields.h"
#include "cli/save_report.h"
#include "rewrite/save_rewrite.h"
#include "cli/stop_request.h"
#include "cli/system_reason.h"
#include "rewrite/text_conversion.h"
#include "cli/text_output.h"
#ifdef _WIN32
#include "cli/wildcards.h"
#endif

#include <clocale>
#include <csignal>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>
#include <vector>

namespace {

constexpr int ExitDone = 0;
constexpr int ExitRefused = 1;
constexpr int ExitUsage = 2;

// Why the first output that could not be written failed; empty while all was.
std::error_code outputError;

void Say(std::FILE* stream, std::string_view text,
         decltype(&zolt::WriteText) write = zolt::WriteText) {
    if (const std::error_code error = write(stream, text); error && !outputError) {
        outputError = error;
    }
}

// The user's language, read once at the start.
zolt::Language language = zolt::Language::English;

std::string Words(zolt::Text id) {
    return std::string(zolt::TextOf(id, language));
}

int ReportUsageError(std::string_view message) {
    Say(stderr, "zolt-rewrite: " + std::string(message) +
                    "\nzolt-rewrite: " + Words(zolt::Text::TryHelp) + "\n");
    return ExitUsage;
}

// A usage error echoes what was typed as names are shown, since a shell's
// wildcard can make a file's name an argument; the possibilities are the
// driver's own flags.
std::string UsageMessage(const zolt::UsageError& error) {
    using Kind = zolt::UsageError::Kind;
    using zolt::Text;
    struct KindText {
        Kind kind;
        Text text;
    };
    static constexpr KindText Texts[] = {
        {Kind::UnrecognizedOption, Text::UnrecognizedOption},
        {Kind::AmbiguousOption, Text::AmbiguousOption},
        {Kind::ArgumentNotAllowed, Text::ArgumentNotAllowed},
        {Kind::ArgumentMissing, Text::ArgumentMissing},
        {Kind::InvalidOption, Text::InvalidOption},
        {Kind::LetterArgumentMissing, Text::LetterArgumentMissing},
        {Kind::BadList, Text::BadList},
        {Kind::ShowWithRewrite, Text::ShowWithRewrite},
        {Kind::JsonWithoutShow, Text::JsonWithoutShow},
        {Kind::NoFile, Text::NoFile},
    };
    static_assert(zolt::RowsInIdOrder(Texts, &KindText::kind, zolt::UsageErrorKindCount));
    const Text text = Texts[static_cast<std::size_t>(error.kind)].text;
    std::string possibilities;
    for (const std::string& name : error.possibilities) {
        possibilities += " '" + name + "'";
    }
    return zolt::Filled(zolt::TextOf(text, language),
                        {zolt::VisibleName(error.typed), possibilities});
}

// The request, its files named by the arguments as the system gave them, so
// that even a name that UTF-8 cannot hold is exact; nothing once help, the
// version or a usage error is said, and then `exitStatus` says how to end.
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
        Say(stdout, zolt::HelpText(language));
        return std::nullopt;
    }
    if (std::holds_alternative<zolt::VersionRequest>(line)) {
        Say(stdout, zolt::VersionText(language));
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

// Each line goes out whole and at once, so that a run cut short by a stop has
// reported exactly the files it finished, and a name stays on its line, so
// that none can make a line of its own. Standard error's lines name the
// program, for a pipeline's reader; standard output's keep the scripts' format.
void PrintLine(std::FILE* stream, const std::filesystem::path& file, std::string_view text) {
    Say(stream, std::string(stream == stderr ? "zolt-rewrite: " : "") + zolt::LineName(file) +
                    ": " + std::string(text) + "\n");
}

bool Refuse(const std::filesystem::path& file, const zolt::Refusal& refusal) {
    PrintLine(stderr, file, zolt::RefusalWords(refusal, language));
    return false;
}

bool Show(const std::filesystem::path& file, const zolt::Request& request) {
    zolt::SaveBlock block{};
    if (auto refusal = zolt::ReadSaveFile(file, block)) {
        if (request.json) {
            Say(stdout,
                zolt::RefusalJson(file, zolt::RefusalCode(refusal->kind),
                                  zolt::RefusalWords(*refusal, language), refusal->notice.caption),
                zolt::WriteJson);
        }
        return Refuse(file, *refusal);
    }
    if (request.json) {
        Say(stdout, zolt::SaveReportJson(file, block), zolt::WriteJson);
    } else {
        Say(stdout, zolt::SaveReportText(file, block));
    }
    return zolt::AllFieldsHoldDigits(block);
}

// The driver's own check comes last, as the window's question does: -f is
// the yes to it, for a foreign save (values not all digits, as in another
// scenario's). Nothing when the save was refused, and the refusal said.
std::optional<zolt::SaveRewrite> OpenChecked(const std::filesystem::path& file,
                                             const zolt::Request& request) {
    auto opened = zolt::OpenForRewrite(file, request.options);
    if (const auto* refusal = std::get_if<zolt::Refusal>(&opened)) {
        Refuse(file, *refusal);
        return std::nullopt;
    }
    auto& save = std::get<zolt::SaveRewrite>(opened);
    if (const auto foreign = save.FirstForeignField(); foreign && !request.force) {
        Refuse(file, *foreign);
        return std::nullopt;
    }
    return std::move(save);
}

bool Preview(const std::filesystem::path& file, const zolt::Request& request) {
    const auto save = OpenChecked(file, request);
    if (!save) {
        return false;
    }
    // The backup's copy is made and discarded, so that the dry run refuses
    // what the rewrite would.
    if (request.backup) {
        if (auto refusal = save->TryBackUp()) {
            return Refuse(file, *refusal);
        }
    }
    const std::vector<zolt::ByteChange> changes = save->Changes();
    for (const zolt::ByteChange& change : changes) {
        char line[64];
        zolt::FormatInto(line, "%zu: 0x%02x -> 0x%02x", change.offset, change.before, change.after);
        PrintLine(stdout, file, line);
    }
    if (changes.empty()) {
        PrintLine(stdout, file, Words(zolt::Text::NoChange));
    }
    return true;
}

bool Rewrite(const std::filesystem::path& file, const zolt::Request& request) {
    auto opened = OpenChecked(file, request);
    if (!opened) {
        return false;
    }
    // The backup comes last, once every check has passed (BackUp opens the
    // file for writing first), so that a refused request leaves none.
    if (request.backup) {
        if (auto refusal = opened->BackUp()) {
            return Refuse(file, *refusal);
        }
    }
    const zolt::CommitOutcome outcome = std::move(*opened).Commit();
    if (const auto& failure = outcome.failure) {
        std::string words = zolt::RefusalWords(*failure, language);
        if (failure->kind == zolt::RefusalKind::WriteFailed && outcome.backup) {
            words += "; " + zolt::Filled(zolt::TextOf(zolt::Text::BackupIs, language),
                                         {zolt::LineName(*outcome.backup)});
        }
        PrintLine(stderr, file, words);
        return false;
    }
    PrintLine(stdout, file, Words(zolt::Text::Done));
    for (const auto& [error, words] : {std::pair{outcome.nameError, zolt::Text::NameWarning},
                                       std::pair{outcome.closeError, zolt::Text::CloseWarning}}) {
        if (error) {
            PrintLine(stderr, file, Words(words) + ": " + zolt::SystemReason(error, language));
        }
    }
    return true;
}

// Output that could not be written is a failure, as for the core utilities:
// a usage error stays one, anything else ends with ExitRefused. `lastFile` is
// the file whose output failed, if any; a requested stop ends the program here.
int Finish(int exitStatus, const std::filesystem::path* lastFile = nullptr) {
    if (outputError) {
        zolt::WriteText(
            stderr,
            "zolt-rewrite: " +
                (lastFile ? zolt::Filled(zolt::TextOf(zolt::Text::WriteErrorStopped, language),
                                         {zolt::LineName(*lastFile)})
                          : Words(zolt::Text::WriteError)) +
                ": " + zolt::SystemReason(outputError, language) + "\n");
        exitStatus = exitStatus == ExitDone ? ExitRefused : exitStatus;
    }
    if (zolt::StopRequested()) {
        zolt::StopAsRequested();
    }
    return exitStatus;
}

int Run(const std::vector<std::string>& arguments,
        const std::vector<std::filesystem::path>& names) {
    language = zolt::UserLanguage();
    int exitStatus = ExitDone;
    const std::optional<Files> parsed = ParseArguments(arguments, names, exitStatus);
    if (!parsed) {
        return Finish(exitStatus);
    }
    // From here on a stop request, as a failed write, ends the run between two
    // files: every file begun is finished, and none is begun after.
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
        if (outputError) {
            return Finish(ExitRefused, &file);
        }
    }
    return Finish(allDone ? ExitDone : ExitRefused);
}

// The last resort: a failure that nothing here foresaw still ends the run
// with a line that says so, and as a refusal rather than a crash.
template <class Program> int WithLastResort(Program run) {
    std::string what = Words(zolt::Text::UnforeseenError);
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

// The reader takes the arguments as text: on POSIX the bytes as given, on
// Windows UTF-8 from the UTF-16 command line, so that Japanese names survive
// whatever the code page. The files are named by the arguments as given.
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
    // Lines are written in the locale's codeset when it is a Japanese one
    // other than UTF-8 (LineCodeset); nothing else here reads LC_CTYPE.
    std::setlocale(LC_CTYPE, "");
    return WithLastResort([&] {
        return Run({argv + 1, argv + argc},
                   std::vector<std::filesystem::path>(argv + 1, argv + argc));
    });
}
#endif
