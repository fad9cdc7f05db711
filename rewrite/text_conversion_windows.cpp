// SPDX-License-Identifier: GPL-3.0-or-later
#include "rewrite/text_conversion.h"

#include "rewrite/checked_format.h"
#include "rewrite/text_conversion_windows.h"

#include <windows.h>

namespace zolt {

std::wstring Utf16(std::string_view text) {
    // The first call, given no buffer, only returns the count of UTF-16 units. The length is
    // passed explicitly, so no terminator is counted, and empty text gives an empty string.
    std::wstring wide(MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0),
                      L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), wide.data(), int(wide.size()));
    return wide;
}

std::string Utf8(std::wstring_view text) {
    // Measures, then converts, as in Utf16.
    std::string narrow(WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0,
                                           nullptr, nullptr),
                       '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), narrow.data(),
                        int(narrow.size()), nullptr, nullptr);
    return narrow;
}

// path::u8string() throws on an unpaired surrogate, which a Windows name may
// hold; the system's conversion makes it U+FFFD.
std::string Utf8OfPath(const std::filesystem::path& path) {
    return Utf8(path.native());
}

// Each surrogate without its pair as its code point, where Utf8 would give
// U+FFFD, which a name may also hold; the parts between as any name shows.
std::string VisiblePath(const std::filesystem::path& path) {
    const std::wstring& name = path.native();
    std::string visible;
    std::size_t start = 0;
    for (std::size_t at = 0; at < name.size(); ++at) {
        const wchar_t unit = name[at];
        const bool high = unit >= 0xd800 && unit < 0xdc00;
        const bool low = unit >= 0xdc00 && unit < 0xe000;
        if (high && at + 1 < name.size() && name[at + 1] >= 0xdc00 && name[at + 1] < 0xe000) {
            ++at;
        } else if (high || low) {
            char mark[16];
            FormatInto(mark, "<U+%04X>", unsigned(unit));
            visible += VisibleName(Utf8(std::wstring_view(name).substr(start, at - start))) + mark;
            start = at + 1;
        }
    }
    return visible + VisibleName(Utf8(std::wstring_view(name).substr(start)));
}

} // namespace zolt
