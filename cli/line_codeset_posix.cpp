// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/line_codeset.h"

#include "rewrite/checked_format.h"
#include "rewrite/text_conversion_linux.h"

#include <algorithm>
#include <cerrno>
#include <utility>

#include <iconv.h>

namespace zolt {
namespace {

// The code point of the UTF-8 character at the start of the text, and its
// length.
std::pair<char32_t, std::size_t> FirstCharacter(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead < 0xc0 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
    char32_t code = length == 1 ? lead : lead & (0x7f >> length);
    for (std::size_t at = 1; at < length && at < text.size(); ++at) {
        code = code << 6 | (static_cast<unsigned char>(text[at]) & 0x3f);
    }
    return {code, std::min(length, text.size())};
}

} // namespace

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
            const auto [code, length] = FirstCharacter(text);
            char escape[16];
            FormatInto(escape, "<U+%04X>", unsigned(code));
            converted += escape;
            text.remove_prefix(length);
        }
    }
    iconv_close(fromUtf8);
    return converted;
}

} // namespace zolt
