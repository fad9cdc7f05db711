// SPDX-License-Identifier: GPL-3.0-or-later
#include "rewrite/text_conversion.h"

#include "rewrite/checked_format.h"

#include <algorithm>
#include <iterator>

namespace zolt {
namespace {

constexpr std::string_view Replacement = "\xef\xbf\xbd"; // U+FFFD

bool IsControl(char32_t code) {
    return code < 0x20 || (code >= 0x7f && code < 0xa0) || code == 0x2028 || code == 0x2029;
}

// Unicode 15's default ignorable code points and format characters (general
// category Cf), merged: what shows nothing, or nothing of its own.
struct Range {
    char32_t first;
    char32_t last;
};
// clang-format off
constexpr Range Invisible[] = {
    {0x00ad, 0x00ad}, {0x034f, 0x034f}, {0x0600, 0x0605}, {0x061c, 0x061c},
    {0x06dd, 0x06dd}, {0x070f, 0x070f}, {0x0890, 0x0891}, {0x08e2, 0x08e2},
    {0x115f, 0x1160}, {0x17b4, 0x17b5}, {0x180b, 0x180f}, {0x200b, 0x200f},
    {0x202a, 0x202e}, {0x2060, 0x206f}, {0x3164, 0x3164}, {0xfe00, 0xfe0f},
    {0xfeff, 0xfeff}, {0xffa0, 0xffa0}, {0xfff0, 0xfffb}, {0x110bd, 0x110bd},
    {0x110cd, 0x110cd}, {0x13430, 0x1343f}, {0x1bca0, 0x1bca3}, {0x1d173, 0x1d17a},
    {0xe0000, 0xe0fff},
};
// clang-format on

bool IsInvisible(char32_t code) {
    const auto after = std::ranges::lower_bound(Invisible, code, {}, &Range::last);
    return after != std::end(Invisible) && after->first <= code;
}

NamePiece::Kind KindOf(char32_t code) {
    using enum NamePiece::Kind;
    return IsControl(code) ? Control : IsInvisible(code) ? Invisible : Text;
}

// The windows' form of a piece that shows as an escape.
std::string Escape(const NamePiece& piece) {
    char escape[16];
    if (piece.kind == NamePiece::Kind::Byte) {
        FormatInto(escape, "<0x%02X>", unsigned(static_cast<unsigned char>(piece.bytes[0])));
    } else {
        FormatInto(escape, "<U+%04X>", unsigned(piece.code));
    }
    return escape;
}

// Whether the text starts with what reads as an escape once a < is before
// it: U+ or 0x, hexadecimal digits and >.
bool ReadsAsEscape(std::string_view text) {
    if (!text.starts_with("U+") && !text.starts_with("0x")) {
        return false;
    }
    const std::size_t end = text.find_first_not_of("0123456789ABCDEFabcdef", 2);
    return end > 2 && end < text.size() && text[end] == '>';
}

// The characters for which ls quotes a name: anywhere, and only at its start.
constexpr std::string_view ShellSpecial = " !\"$&'()*;<=>?[\\^`|";
constexpr std::string_view ShellSpecialFirst = "#~";
// Those that ls still puts in double quotes when the name holds a ', as
// they mean nothing there; anything else not ASCII.
constexpr std::string_view DoubleQuotable =
    " %+,-./:@]_'0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// A piece of the name inside $'...', as ls and bash write it.
std::string ShellEscape(const NamePiece& piece) {
    constexpr std::string_view Letters = "abtnvfr"; // \a (7) to \r (13)
    char escape[16];
    if (piece.kind == NamePiece::Kind::Invisible) {
        FormatInto(escape, piece.code > 0xffff ? "\\U%08x" : "\\u%04x", unsigned(piece.code));
        return escape;
    }
    if (piece.code >= 7 && piece.code <= 13 && piece.kind == NamePiece::Kind::Control) {
        return {'\\', Letters[piece.code - 7]};
    }
    std::string octal;
    for (const char byte : piece.bytes) {
        FormatInto(escape, "\\%03o", unsigned(static_cast<unsigned char>(byte)));
        octal += escape;
    }
    return octal;
}

} // namespace

Utf8Sequence FirstUtf8Sequence(std::string_view text) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        return {lead, 1, true};
    }
    // The lead byte gives the length and the range of the second byte, which
    // shuts out overlong forms, surrogates and code points above U+10FFFF.
    std::size_t length = 0;
    char32_t code = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xbf;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
        code = lead & 0x1f;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        code = lead & 0x0f;
        low = lead == 0xe0 ? 0xa0 : 0x80;
        high = lead == 0xed ? 0x9f : 0xbf;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        code = lead & 0x07;
        low = lead == 0xf0 ? 0x90 : 0x80;
        high = lead == 0xf4 ? 0x8f : 0xbf;
    } else {
        return {0, 1, false};
    }
    for (std::size_t at = 1; at < length; ++at) {
        if (at == text.size() || byte(at) < low || byte(at) > high) {
            return {0, at, false};
        }
        code = code << 6 | (byte(at) & 0x3f);
        low = 0x80;
        high = 0xbf;
    }
    return {code, length, true};
}

bool IsDirectionControl(char32_t code) {
    return (code >= 0x202a && code <= 0x202e) || (code >= 0x2066 && code <= 0x2069) ||
           code == 0x200e || code == 0x200f || code == 0x061c;
}

std::filesystem::path PathFromUtf8(std::string_view text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::string ValidUtf8(std::string_view text) {
    std::string valid;
    valid.reserve(text.size());
    while (!text.empty()) {
        const Utf8Sequence sequence = FirstUtf8Sequence(text);
        valid += sequence.valid ? text.substr(0, sequence.length) : Replacement;
        text.remove_prefix(sequence.length);
    }
    return valid;
}

std::vector<NamePiece> NamePieces(std::string_view name) {
    using enum NamePiece::Kind;
    std::vector<NamePiece> pieces;
    for (std::size_t at = 0; at < name.size();) {
        const Utf8Sequence sequence = FirstUtf8Sequence(name.substr(at));
        if (!sequence.valid) {
            for (std::size_t byte = at; byte < at + sequence.length; ++byte) {
                pieces.push_back({Byte, name.substr(byte, 1), 0});
            }
        } else if (const NamePiece::Kind kind = KindOf(sequence.code); kind != Text) {
            pieces.push_back({kind, name.substr(at, sequence.length), sequence.code});
        } else if (!pieces.empty() && pieces.back().kind == Text) {
            pieces.back().bytes = name.substr(at - pieces.back().bytes.size(),
                                              pieces.back().bytes.size() + sequence.length);
        } else {
            pieces.push_back({Text, name.substr(at, sequence.length), 0});
        }
        at += sequence.length;
    }
    return pieces;
}

std::string VisibleName(std::string_view text) {
    std::string visible;
    visible.reserve(text.size());
    for (const NamePiece& piece : NamePieces(text)) {
        if (piece.kind != NamePiece::Kind::Text) {
            visible += Escape(piece);
            continue;
        }
        for (std::size_t at = 0; at < piece.bytes.size(); ++at) {
            const bool escaped =
                piece.bytes[at] == '<' && ReadsAsEscape(piece.bytes.substr(at + 1));
            visible += escaped ? std::string_view("<U+003C>") : piece.bytes.substr(at, 1);
        }
    }
    return visible;
}

std::string ShellName(std::string_view text) {
    return ShellName(text, NamePieces(text));
}

// What needs quoting is decided on the name's own bytes, as ls and the shell
// do: a byte special to the shell is one even inside a character of another
// codeset.
std::string ShellName(std::string_view text, const std::vector<NamePiece>& pieces) {
    if (text.empty()) {
        return "''";
    }
    const bool plain = std::ranges::all_of(
        pieces, [](const NamePiece& piece) { return piece.kind == NamePiece::Kind::Text; });
    std::string shown; // as the pieces read, when they are all text
    for (const NamePiece& piece : pieces) {
        shown += plain ? piece.bytes : "";
    }
    if (plain && text.find_first_of(ShellSpecial) == std::string_view::npos &&
        ShellSpecialFirst.find(text[0]) == std::string_view::npos) {
        return shown;
    }
    const auto doubleQuotable = [&](std::size_t at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        return byte >= 0x80 || DoubleQuotable.find(text[at]) != std::string_view::npos ||
               (at == 0 && ShellSpecialFirst.find(text[at]) != std::string_view::npos);
    };
    bool allDoubleQuotable = plain;
    for (std::size_t at = 0; allDoubleQuotable && at < text.size(); ++at) {
        allDoubleQuotable = doubleQuotable(at);
    }
    if (allDoubleQuotable && text.find('\'') != std::string_view::npos) {
        return "\"" + shown + "\"";
    }
    // In single quotes, each ' as '\'', and each run of escapes in $'...'
    // between them, as ls writes it: 'A'$'\n''B'.
    std::string quoted = "'";
    bool escaping = false;
    for (const NamePiece& piece : pieces) {
        if (piece.kind != NamePiece::Kind::Text) {
            quoted += escaping ? "" : "'$'";
            quoted += ShellEscape(piece);
            escaping = true;
            continue;
        }
        for (const char character : piece.bytes) {
            if (character == '\'') {
                quoted += "'\\''";
            } else {
                quoted += escaping ? "''" : "";
                quoted += character;
            }
            escaping = false;
        }
    }
    return quoted + "'";
}

std::optional<NamePiece> PieceOfCharacter(std::string_view character) {
    if (character.empty()) {
        return std::nullopt;
    }
    const Utf8Sequence sequence = FirstUtf8Sequence(character);
    if (!sequence.valid || sequence.length != character.size()) {
        return std::nullopt;
    }
    const NamePiece::Kind kind = KindOf(sequence.code);
    return NamePiece{kind, character, kind == NamePiece::Kind::Text ? 0 : sequence.code};
}

} // namespace zolt
