// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdio>

namespace zolt {

// snprintf into an array, by way of vsnprintf. With _FORTIFY_SOURCE, glibc
// checks vsnprintf under every compiler, but snprintf in C++ only under GCC:
// its checked snprintf needs GCC's __builtin_va_arg_pack, which Clang lacks.
#ifdef __MINGW_PRINTF_FORMAT
// MinGW's plain printf checks formats as Microsoft's, which lacks %zu.
#define ZOLT_PRINTF_FORMAT __MINGW_PRINTF_FORMAT
#else
#define ZOLT_PRINTF_FORMAT printf
#endif
template <std::size_t Size>
[[gnu::format(ZOLT_PRINTF_FORMAT, 2, 3)]] inline int FormatInto(char (&text)[Size],
                                                                const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(text, Size, format, arguments);
    va_end(arguments);
    return length;
}

} // namespace zolt
