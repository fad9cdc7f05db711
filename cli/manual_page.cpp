// SPDX-License-Identifier: GPL-3.0-or-later
// zolt-rewrite-manual en|ja EPOCH: zolt-rewrite(1) from the words of --help,
// dated by the epoch, so that it says what the program says, with no locale.
#include "cli/help_text.h"
#include "rewrite/patch_table.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>
#include <string_view>

namespace {

using zolt::Language;
using zolt::Text;

// Where a literal of --help's words stands: between double quotes, or in a
// JSON object, whose members --help breaks where they have no space.
struct Literal {
    bool inString = false;
    int depth = 0;

    bool Inside() const { return inString || depth > 0; }
    void Step(char c) {
        if (c == '"') {
            inString = !inString;
        } else if (!inString && c == '{') {
            ++depth;
        } else if (!inString && c == '}' && depth > 0) {
            --depth;
        }
    }
};

bool IsJapanese(char c) {
    return static_cast<unsigned char>(c) >= 0x80;
}

// What a line end of --help's words stands for, rejoined: nothing between
// two Japanese characters, which have no space between them, nor in a JSON
// object outside its strings; a space elsewhere.
std::string_view Join(char before, char after, const Literal& literal) {
    return (IsJapanese(before) && IsJapanese(after)) || (literal.depth > 0 && !literal.inString)
               ? ""
               : " ";
}

// The text with each literal rejoined on one line, for Roff to keep whole;
// where the lines are kept (breakBefore), the line breaks before it instead.
std::string Unbroken(std::string_view text, bool breakBefore) {
    std::string unbroken;
    Literal literal;
    std::size_t literalStart = 0;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char c = text[index];
        if (c == '\n' && literal.Inside()) {
            const std::size_t next = std::min(text.find_first_not_of(' ', index + 1), text.size());
            const char before = unbroken.empty() ? ' ' : unbroken.back();
            unbroken += Join(before, next < text.size() ? text[next] : ' ', literal);
            const std::size_t lineStart = unbroken.rfind('\n', literalStart);
            if (breakBefore &&
                literalStart > (lineStart == std::string::npos ? 0 : lineStart + 1)) {
                if (unbroken[literalStart - 1] == ' ') {
                    unbroken[literalStart - 1] = '\n';
                } else {
                    unbroken.insert(literalStart, "\n");
                }
            }
            index = next - 1;
            continue;
        }
        const bool wasInside = literal.Inside();
        literal.Step(c);
        if (!wasInside && literal.Inside()) {
            literalStart = unbroken.size();
        }
        unbroken += c;
    }
    return unbroken;
}

// The examples, with each command's output as the program prints it: the
// lines after a command ("$ ...") are one line, however wide.
std::string Examples(std::string_view text) {
    constexpr std::string_view indent = "    ";
    std::string examples;
    enum class Line { Prose, Command, Output } last = Line::Prose;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        const bool indented = line.starts_with(indent);
        if (last == Line::Output && indented) {
            line.remove_prefix(indent.size());
            Literal literal;
            for (const char c : std::string_view(examples).substr(examples.rfind('\n') + 1)) {
                literal.Step(c);
            }
            examples += Join(examples.back(), line.front(), literal);
        } else {
            examples += examples.empty() ? "" : "\n";
            last = !indented                                      ? Line::Prose
                   : line.substr(indent.size()).starts_with("$ ") ? Line::Command
                   : last == Line::Command                        ? Line::Output
                                                                  : Line::Prose;
        }
        examples += line;
    }
    return examples;
}

// Text as roff reads it: backslashes and hyphens as themselves, no line
// taken for a request, and each literal one word that is neither broken nor
// hyphenated.
std::string Roff(std::string_view text) {
    std::string roff;
    bool lineStart = true;
    Literal literal;
    for (const char c : text) {
        if (lineStart && (c == '.' || c == '\'')) {
            roff += "\\&";
        }
        const bool wordStart = roff.empty() || roff.back() == ' ' || roff.back() == '\n';
        const bool wasInside = literal.Inside();
        literal.Step(c);
        if (!wasInside && literal.Inside() && wordStart) {
            roff += "\\%";
        }
        lineStart = c == '\n';
        if (c == '\\') {
            roff += "\\e";
        } else if (c == '-') {
            roff += "\\-";
        } else if (c == ' ' && literal.Inside()) {
            roff += "\\~";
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
                       date + " \"zolt " ZOLT_VERSION "\" \"" +
                       (language == Language::Japanese ? "ユーザーコマンド" : "User Commands") +
                       "\"\n"
                       // Ragged right: justified, a line of long unbreakable
                       // words would open wide gaps.
                       ".ad l\n";
    page += language == Language::Japanese ? ".SH 名前\n" : ".SH NAME\n";
    page += "zolt\\-rewrite \\- " + Roff(text(Text::ManName)) + "\n";
    // groff breaks no line between two Japanese characters: the Japanese
    // page keeps the lines of its texts, which are as wide as they show.
    // The macros of a paragraph, a heading or a tag fill again, so each
    // block says it anew.
    const bool filled = language == Language::English;
    const auto block = [&](std::string_view words) {
        return (filled ? "" : ".nf\n") + Roff(Unbroken(words, !filled)) + "\n";
    };
    page += Heading(Text::ManSynopsis, language);
    page += ".nf\n";
    for (const std::string_view synopsis : zolt::Synopses) {
        page += Roff(synopsis) + "\n";
    }
    page += ".fi\n" + Heading(Text::ManDescription, language) + block(text(Text::HelpSummary));
    page += Heading(Text::ManOptions, language);
    for (const zolt::Flag* row : zolt::HelpFlags) {
        const zolt::Flag& flag = *row;
        std::string column = zolt::FlagColumn(flag);
        column.erase(0, column.find_first_not_of(' '));
        page += ".TP\n.B " + Roff(column) + "\n" + block(text(flag.help.posix));
    }
    page += ".SS " + Roff(text(Text::HelpOptionNumbers)) + "\n.PD 0\n";
    for (std::size_t index = 0; index < zolt::OptionCount; ++index) {
        const std::string line = zolt::OptionNumberLine(index);
        const std::size_t gap = line.find("  ");
        page += ".TP 4\n.B " + line.substr(0, gap) + "\n" + Roff(line.substr(gap + 2)) + "\n";
    }
    page += ".PD\n";
    for (const zolt::SystemText& paragraph : zolt::HelpEnd) {
        page += ".PP\n" + block(text(paragraph.posix));
    }
    page += Heading(Text::ManExamplesHeading, language) + ".nf\n" +
            Roff(Examples(text(Text::ManExamples))) + "\n.fi\n";
    page += Heading(Text::ManBugsHeading, language) + block(text(Text::ManBugs));
    // Unfilled, so that the licence keeps the lines that --version gives it.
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
