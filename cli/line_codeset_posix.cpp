// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/line_codeset.h"

#include "rewrite/checked_format.h"
#include "rewrite/text_conversion.h"
#include "rewrite/text_conversion_linux.h"

#include <cerrno>

#include <iconv.h>

namespace zolt {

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
