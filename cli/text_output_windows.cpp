// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/text_output.h"

#include "rewrite/text_conversion_windows.h"

#include <io.h>
#include <windows.h>

namespace zolt {
namespace {

// Finishes what a short write leaves; a write of nothing is an error, lest
// the loop never end.
template <class Character, class Write>
std::error_code WriteAll(std::basic_string_view<Character> text, Write write) {
    while (!text.empty()) {
        DWORD written = 0;
        // For the console the count is in UTF-16 units, for other output in bytes: the view's own
        // unit either way.
        if (!write(text.data(), DWORD(text.size()), &written)) {
            // Read before any other call can replace it, and put in the system category, the one
            // for which SystemReason asks Windows for a message.
            return {int(GetLastError()), std::system_category()};
        }
        if (written == 0) {
            return std::make_error_code(std::errc::io_error);
        }
        text.remove_prefix(written);
    }
    return {};
}

} // namespace

std::vector<std::string> Utf8Arguments(int argc, wchar_t** argv) {
    std::vector<std::string> arguments;
    // argv[0] is the program, so argv[1] becomes arguments[0], in step with the paths that wmain
    // builds from argv + 1.
    for (int index = 1; index < argc; ++index) {
        arguments.push_back(Utf8(argv[index]));
    }
    return arguments;
}

std::error_code WriteText(std::FILE* stream, std::string_view text) {
    const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    DWORD mode;
    // The call succeeds only for a console, which makes it the test; the mode itself is not used.
    if (GetConsoleMode(handle, &mode)) {
        std::wstring wide = Utf16(text);
        // The step of 2 passes the inserted \r and its \n, or the same \n would be found again:
        // "a\nb" is found at 1, becomes "a\r\nb", and the search goes on at 3.
        for (std::size_t at = 0; (at = wide.find(L'\n', at)) != std::wstring::npos; at += 2) {
            wide.insert(at, 1, L'\r');
        }
        return WriteAll(std::wstring_view(wide),
                        [&](const wchar_t* characters, DWORD count, DWORD* written) {
                            return WriteConsoleW(handle, characters, count, written, nullptr);
                        });
    }
    return WriteAll(text, [&](const char* bytes, DWORD count, DWORD* written) {
        return WriteFile(handle, bytes, count, written, nullptr);
    });
}

} // namespace zolt
