// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/system_reason.h"

#include "rewrite/text_conversion_windows.h"

#include <windows.h>

namespace zolt {
namespace {

// The system's message in the language where it has one, else in the one
// that FormatMessage falls back on, without the line break at its end;
// nothing where it has none.
std::string SystemMessage(DWORD code, Language language) {
    const WORD wanted = language == Language::Japanese
                            ? MAKELANGID(LANG_JAPANESE, SUBLANG_JAPANESE_JAPAN)
                            : MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
    for (const WORD languageId : {wanted, WORD(0)}) {
        wchar_t* buffer = nullptr;
        const DWORD length = FormatMessageW(
            FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                FORMAT_MESSAGE_IGNORE_INSERTS,
            nullptr, code, languageId, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
        if (length > 0) {
            std::wstring message(buffer, length);
            LocalFree(buffer);
            while (!message.empty() &&
                   (message.back() == L'\n' || message.back() == L'\r' || message.back() == L' ')) {
                message.pop_back();
            }
            return Utf8(message);
        }
    }
    return {};
}

} // namespace

// The C runtime's messages, for an errno value, are English only.
std::string SystemReason(const std::error_code& error, Language language) {
    const bool systemCode = error.category() == std::system_category();
    if (language == Language::Japanese) {
        return JapaneseReason(error, systemCode ? SystemMessage(DWORD(error.value()), language)
                                                : std::string());
    }
    if (systemCode) {
        const std::string message = SystemMessage(DWORD(error.value()), language);
        return message.empty() ? "error " + std::to_string(error.value()) : message;
    }
    return error.message();
}

} // namespace zolt
