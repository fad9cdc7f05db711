// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdio>

namespace zolt {

// snprintf by way of vsnprintf: glibc's _FORTIFY_SOURCE checks vsnprintf under
// every compiler, snprintf in C++ only under GCC (it needs __builtin_va_arg_pack).
#ifdef __MINGW_PRINTF_FORMAT
// MinGW's GCC checks `printf` formats as msvcrt's, which lack %zu; this names
// the format of the vsnprintf that C++ calls there, which is MinGW's own.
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
