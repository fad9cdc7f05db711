// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_conversion.h"

#include "checked_format.h"

namespace zolt {
namespace {

constexpr std::string_view Replacement = "\xef\xbf\xbd"; // U+FFFD
constexpr std::string_view LineBreakMark = "↵";

// The UTF-8 sequence at the start of a non-empty text: its code point and
// length, or, when it is ill-formed, the length of its longest start that
// could still have become a character (at least 1).
struct Sequence {
    char32_t code;
    std::size_t length;
    bool valid;
};

Sequence FirstSequence(std::string_view text) {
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

bool IsLineBreak(char32_t code) {
    return code == U'\n' || code == U'\r' || code == 0x85 || code == 0x2028 || code == 0x2029;
}

} // namespace

bool IsDirectionControl(char32_t code) {
    return (code >= 0x202a && code <= 0x202e) || (code >= 0x2066 && code <= 0x2069) ||
           code == 0x200e || code == 0x200f || code == 0x061c;
}

std::filesystem::path PathFromUtf8(std::string_view text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::string Utf8OfPath(const std::filesystem::path& path) {
#ifdef _WIN32
    // path::u8string() throws on an unpaired surrogate, which a Windows name
    // may hold; the system's conversion shows it as U+FFFD.
    return Utf8(path.native());
#else
    return path.native();
#endif
}

std::string ValidUtf8(std::string_view text) {
    std::string valid;
    valid.reserve(text.size());
    while (!text.empty()) {
        const Sequence sequence = FirstSequence(text);
        valid += sequence.valid ? text.substr(0, sequence.length) : Replacement;
        text.remove_prefix(sequence.length);
    }
    return valid;
}

std::string VisibleName(std::string_view text) {
    const std::string valid = ValidUtf8(text);
    std::string visible;
    visible.reserve(valid.size());
    for (std::string_view rest = valid; !rest.empty();) {
        const Sequence sequence = FirstSequence(rest);
        const char32_t code = sequence.code;
        if (IsLineBreak(code)) {
            visible += LineBreakMark;
        } else if (code < 0x20 || code == 0x7f) {
            visible += '^';
            visible += char(code ^ 0x40);
        } else if (code >= 0x80 && code < 0xa0) {
            visible += "M-^";
            visible += char((code - 0x80) ^ 0x40);
        } else if (IsDirectionControl(code)) {
            char mark[16];
            FormatInto(mark, "<U+%04X>", unsigned(code));
            visible += mark;
        } else {
            visible += rest.substr(0, sequence.length);
        }
        rest.remove_prefix(sequence.length);
    }
    return visible;
}

} // namespace zolt
