// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/driver_texts.h"

#include <string>
#include <string_view>
#include <system_error>

namespace zolt {

// The system's reason for the error, as UTF-8 in the driver's language, so
// that a line speaks one language. In Japanese, the system's translation where
// it has one (strerror under a Japanese locale, whatever its codeset; on
// Windows FormatMessage), else the driver's own words (JapaneseReason).
std::string SystemReason(const std::error_code& error, Language language);

// The system's `translation` where it is Japanese, told by its kana (an
// untranslated message is English, or on POSIX may be in LANGUAGE's
// language); else the driver's own words for the error, else its number.
std::string JapaneseReason(const std::error_code& error, std::string_view translation);

} // namespace zolt
