// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/line_codeset.h"

#include "rewrite/checked_format.h"
#include "rewrite/text_conversion.h"

#include <cerrno>
#include <string>
#include <vector>

#include <iconv.h>
#include <langinfo.h>

namespace zolt {
namespace {

// The codeset in which the driver writes its lines: that of the C library's
// locale (LC_CTYPE) when it is Japanese and not UTF-8, EUC-JP or Shift_JIS,
// as older Japanese systems and terminals still run; else nothing, for UTF-8.
std::string_view LineCodeset() {
    const std::string_view codeset = nl_langinfo(CODESET);
    for (const std::string_view japanese : {"EUC-JP", "SHIFT_JIS"}) {
        if (codeset == japanese) {
            return japanese;
        }
    }
    return {};
}

// The name's pieces as the codeset reads it, as ls reads a name in its
// locale: each character that the codeset holds, text in UTF-8 in `utf8`,
// which text pieces view; a control, with its bytes in the name, as ls
// writes them; each other byte alone.
std::vector<NamePiece> PiecesIn(std::string_view name, iconv_t toUtf8, std::string& utf8) {
    using enum NamePiece::Kind;
    utf8.reserve(4 * name.size()); // no more than UTF-8's longest for each byte: the views stay
    std::vector<NamePiece> pieces;
    for (std::size_t at = 0; at < name.size();) {
        // The character at `at`: the shortest start that converts whole.
        char converted[16];
        std::size_t length = 0;
        std::size_t produced = 0;
        for (std::size_t tried = 1; tried <= 4 && at + tried <= name.size(); ++tried) {
            iconv(toUtf8, nullptr, nullptr, nullptr, nullptr);
            char* in = const_cast<char*>(name.data() + at);
            std::size_t inLeft = tried;
            char* out = converted;
            std::size_t outLeft = sizeof converted;
            if (iconv(toUtf8, &in, &inLeft, &out, &outLeft) != std::size_t(-1)) {
                length = tried;
                produced = sizeof converted - outLeft;
                break;
            }
            if (errno != EINVAL) { // not a start of a character
                break;
            }
        }
        const std::string_view character(converted, produced);
        const std::optional<NamePiece> piece = length ? PieceOfCharacter(character) : std::nullopt;
        if (!piece) {
            pieces.push_back({Byte, name.substr(at, 1), 0});
            ++at;
            continue;
        }
        if (piece->kind != Text) {
            pieces.push_back({piece->kind, name.substr(at, length), piece->code});
        } else if (!pieces.empty() && pieces.back().kind == Text) {
            utf8 += character; // right after the text piece before it
            pieces.back().bytes = {pieces.back().bytes.data(),
                                   pieces.back().bytes.size() + produced};
        } else {
            utf8 += character;
            pieces.push_back({Text, std::string_view(utf8).substr(utf8.size() - produced), 0});
        }
        at += length;
    }
    return pieces;
}

} // namespace

std::string LineName(const std::filesystem::path& path) {
    const std::string& name = path.native();
    const std::string_view codeset = LineCodeset();
    if (codeset.empty()) {
        return ShellName(name);
    }
    const iconv_t toUtf8 = iconv_open("UTF-8", std::string(codeset).c_str());
    if (toUtf8 == iconv_t(-1)) {
        return ShellName(name);
    }
    std::string utf8;
    const std::vector<NamePiece> pieces = PiecesIn(name, toUtf8, utf8);
    iconv_close(toUtf8);
    return ShellName(name, pieces);
}

std::string InLineCodeset(std::string_view text) {
    const std::string_view codeset = LineCodeset();
    const iconv_t fromUtf8 =
        codeset.empty() ? iconv_t(-1) : iconv_open(std::string(codeset).c_str(), "UTF-8");
    if (fromUtf8 == iconv_t(-1)) {
        return std::string(text);
    }
    std::string converted;
    char buffer[256];
    while (!text.empty()) {
        char* in = const_cast<char*>(text.data());
        std::size_t inLeft = text.size();
        char* out = buffer;
        std::size_t outLeft = sizeof buffer;
        const bool stopped = iconv(fromUtf8, &in, &inLeft, &out, &outLeft) == std::size_t(-1);
        const int error = errno;
        converted.append(buffer, sizeof buffer - outLeft);
        text.remove_prefix(text.size() - inLeft);
        if (stopped && error != E2BIG && !text.empty()) { // a character the codeset lacks
            const Utf8Sequence character = FirstUtf8Sequence(text);
            char escape[16];
            FormatInto(escape, "<U+%04X>", unsigned(character.code));
            converted += escape;
            text.remove_prefix(character.length);
        }
    }
    iconv_close(fromUtf8);
    return converted;
}

} // namespace zolt
