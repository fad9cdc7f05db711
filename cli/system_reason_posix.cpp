// SPDX-License-Identifier: GPL-3.0-or-later
#include "system_reason.h"

#include <clocale>
#include <cstring>
#include <locale.h>

namespace zolt {
namespace {

// The user's messages in UTF-8: their locale's messages, with the character
// set of C.UTF-8, into which the C library converts its translations.
locale_t JapaneseMessages() {
    static const locale_t messages = [] {
        const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(0));
        if (!utf8) {
            return locale_t(0);
        }
        const locale_t user = newlocale(LC_MESSAGES_MASK, "", utf8);
        if (!user) {
            freelocale(utf8);
        }
        return user;
    }();
    return messages;
}

} // namespace

std::string SystemReason(const std::error_code& error, Language language) {
    const bool errnoValue =
        error.category() == std::generic_category() || error.category() == std::system_category();
    if (language == Language::Japanese && errnoValue) {
        if (const locale_t messages = JapaneseMessages()) {
            return strerror_l(error.value(), messages);
        }
    }
    return error.message();
}

} // namespace zolt
