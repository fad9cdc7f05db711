// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_output.h"

namespace zolt {

// A short write and a failed flush both count as failure; empty text still flushes.
bool WriteText(std::FILE* stream, std::string_view text) {
    return std::fwrite(text.data(), 1, text.size(), stream) == text.size() &&
           std::fflush(stream) == 0;
}

} // namespace zolt
