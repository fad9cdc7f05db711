// SPDX-License-Identifier: GPL-3.0-or-later
// zolt-rewrite-manual LANGUAGE EPOCH: writes zolt-rewrite(1) in English (en)
// or Japanese (ja) from the words of --help, dated by the epoch, so that the
// page says what the program says and needs no locale to be made.
#include "help_text.h"
#include "patch_table.h"

#include <cstdio>
#include <ctime>
#include <string>
#include <string_view>

namespace {

using zolt::Language;
using zolt::Text;

// Text as roff reads it: backslashes and hyphens as themselves, and no
// line taken for a request.
std::string Roff(std::string_view text) {
    std::string roff;
    bool lineStart = true;
    for (const char c : text) {
        if (lineStart && (c == '.' || c == '\'')) {
            roff += "\\&";
        }
        lineStart = c == '\n';
        if (c == '\\') {
            roff += "\\e";
        } else if (c == '-') {
            roff += "\\-";
        } else {
            roff += c;
        }
    }
    return roff;
}

std::string Heading(Text heading, Language language) {
    return ".SH " + std::string(zolt::TextOf(heading, language)) + "\n";
}

std::string Page(Language language, const std::string& date) {
    const auto text = [language](Text id) { return zolt::TextOf(id, language); };
    std::string page = ".\\\" SPDX-License-Identifier: GPL-3.0-or-later\n"
                       ".\\\" Made by zolt-rewrite-manual from the words of zolt-rewrite --help.\n"
                       ".TH ZOLT-REWRITE 1 " +
                       date + " \"zolt " ZOLT_VERSION "\" \"User Commands\"\n";
    page += language == Language::Japanese ? ".SH 名前\n" : ".SH NAME\n";
    page += "zolt\\-rewrite \\- " + Roff(text(Text::ManName)) + "\n";
    // groff breaks no line between two Japanese characters: the Japanese
    // page keeps the lines of its texts, which are as wide as they show.
    // The macros of a paragraph, a heading or a tag fill again, so each
    // block says it anew.
    const bool filled = language == Language::English;
    const auto block = [&](std::string_view words) {
        return (filled ? "" : ".nf\n") + Roff(words) + "\n";
    };
    page += Heading(Text::ManSynopsis, language);
    page += ".nf\n";
    for (const std::string_view synopsis : zolt::Synopses) {
        page += Roff(synopsis) + "\n";
    }
    page += ".fi\n" + Heading(Text::ManDescription, language) + block(text(Text::HelpSummary));
    page += Heading(Text::ManOptions, language);
    for (const zolt::OptionHelp& option : zolt::OptionHelps) {
        std::string_view flags = option.flags;
        flags.remove_prefix(flags.find_first_not_of(' '));
        page += ".TP\n.B " + Roff(flags) + "\n" + block(text(option.description));
    }
    page += ".SS " + Roff(text(Text::HelpOptionNumbers)) + "\n.PD 0\n";
    for (std::size_t index = 0; index < zolt::OptionCount; ++index) {
        const std::string line = zolt::OptionNumberLine(index);
        const std::size_t gap = line.find("  ");
        page += ".TP 4\n.B " + line.substr(0, gap) + "\n" + Roff(line.substr(gap + 2)) + "\n";
    }
    page += ".PD\n";
    for (const Text paragraph : zolt::HelpEnd) {
        page += ".PP\n" + block(text(paragraph));
    }
    page += Heading(Text::ManExamplesHeading, language) + ".nf\n" + Roff(text(Text::ManExamples)) +
            "\n.fi\n";
    page += Heading(Text::ManBugsHeading, language) + block(text(Text::ManBugs));
    // Each line of the copyright and licence on its own line.
    page += Heading(Text::ManCopyrightHeading, language) + ".nf\n" + std::string(zolt::Copyright) +
            "\n" + Roff(text(Text::VersionLicense)) + "\n.fi\n";
    page += Heading(Text::ManSeeAlsoHeading, language) + ".BR zolt (1)\n";
    return page;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: zolt-rewrite-manual en|ja EPOCH\n", stderr);
        return 2;
    }
    const Language language =
        std::string_view(argv[1]) == "ja" ? Language::Japanese : Language::English;
    const std::time_t epoch = std::stoll(argv[2]);
    char date[16];
    std::strftime(date, sizeof date, "%Y-%m-%d", std::gmtime(&epoch));
    const std::string page = Page(language, date);
    return std::fwrite(page.data(), 1, page.size(), stdout) == page.size() &&
                   std::fflush(stdout) == 0
               ? 0
               : 1;
}
