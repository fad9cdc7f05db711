// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_output.h"

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#endif

namespace zolt {

std::filesystem::path PathFromArgument(std::string_view argument) {
    // The char8_t string is what tells path that the bytes are UTF-8; on Windows a plain char
    // string would be read in the system's code page.
    return std::filesystem::path(std::u8string(argument.begin(), argument.end()));
}

std::string TextOfPath(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

#ifdef _WIN32

std::wstring Utf16(std::string_view text) {
    // Measured without a terminator, then filled by the second call.
    std::wstring wide(MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0),
                      L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), wide.data(), int(wide.size()));
    return wide;
}

std::string Utf8(std::wstring_view text) {
    std::string narrow(WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0,
                                           nullptr, nullptr),
                       '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), narrow.data(),
                        int(narrow.size()), nullptr, nullptr);
    return narrow;
}

std::vector<std::string> Utf8Arguments(int argc, wchar_t** argv) {
    std::vector<std::string> arguments;
    for (int index = 1; index < argc; ++index) {
        // The view ends at the argument's terminating null; index 0, the program name, is skipped.
        arguments.push_back(Utf8(argv[index]));
    }
    return arguments;
}

bool WriteText(std::FILE* stream, std::string_view text) {
    const HANDLE console = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    DWORD mode;
    // This succeeds only for a console handle, so output redirected to a file or pipe takes the
    // fwrite path and stays UTF-8.
    if (GetConsoleMode(console, &mode)) {
        // WriteConsoleW bypasses the stream, so text buffered earlier must go out first to keep
        // the order.
        std::fflush(stream);
        std::wstring wide = Utf16(text);
        // Stepping by 2 passes both the inserted CR and the LF it pushed along: in "a\nb" the LF
        // is found at 1, moves to 2, and the search resumes at 3.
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

#else

bool WriteText(std::FILE* stream, std::string_view text) {
    return std::fwrite(text.data(), 1, text.size(), stream) == text.size() &&
           std::fflush(stream) == 0;
}

#endif

} // namespace zolt
