// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/system_reason.h"

#include <clocale>
#include <cstring>
#include <locale.h>

namespace zolt {
namespace {

// Japanese messages in UTF-8, the codeset of C.UTF-8, into which the C library
// converts its translations: the user's locale's, else ja_JP.UTF-8's (a ja or
// ja_JP.eucJP may not be installed where it is); nothing when neither is.
locale_t JapaneseMessages() {
    static const locale_t messages = [] {
        const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(0));
        if (!utf8) {
            return locale_t(0);
        }
        for (const char* name : {"", "ja_JP.UTF-8"}) {
            if (const locale_t japanese = newlocale(LC_MESSAGES_MASK, name, utf8)) {
                return japanese;
            }
        }
        freelocale(utf8);
        return locale_t(0);
    }();
    return messages;
}

} // namespace

std::string SystemReason(const std::error_code& error, Language language) {
    if (language == Language::English) {
        return error.message();
    }
    const bool errnoValue =
        error.category() == std::generic_category() || error.category() == std::system_category();
    const locale_t messages = JapaneseMessages();
    return JapaneseReason(error, errnoValue && messages ? strerror_l(error.value(), messages) : "");
}

} // namespace zolt
