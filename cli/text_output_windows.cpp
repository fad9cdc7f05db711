// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_output.h"

#include "text_conversion.h"

#include <io.h>
#include <windows.h>

namespace zolt {

// Converts between UTF-8 and the UTF-16 of Windows, for the arguments coming in and for console
// text going out.
std::vector<std::string> Utf8Arguments(int argc, wchar_t** argv) {
    std::vector<std::string> arguments;
    for (int index = 1; index < argc; ++index) {
        arguments.push_back(Utf8(argv[index]));
    }
    return arguments;
}

bool WriteText(std::FILE* stream, std::string_view text) {
    const HANDLE console = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    DWORD mode;
    // Succeeds only for a console, so a file or a pipe gets the UTF-8 bytes at the end.
    if (GetConsoleMode(console, &mode)) {
        // Text still in the stream's buffer must come out before what is written past it.
        std::fflush(stream);
        std::wstring wide = Utf16(text);
        // The step of 2 passes the inserted \r and its \n; a smaller one would find the same \n
        // for ever.
        for (std::size_t at = 0; (at = wide.find(L'\n', at)) != std::wstring::npos; at += 2) {
            wide.insert(at, 1, L'\r');
        }
        DWORD written = 0;
        return WriteConsoleW(console, wide.data(), DWORD(wide.size()), &written, nullptr) &&
               written == wide.size();
    }
    return std::fwrite(text.data(), 1, text.size(), stream) == text.size() &&
           std::fflush(stream) == 0;
}

} // namespace zolt
