// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/driver_texts.h"

#include <string>
#include <string_view>
#include <system_error>

namespace zolt {

// The system's reason for the error, in UTF-8 and in the language of the
// driver's words, so that a line speaks one language: in English as the
// system words it; in Japanese as the system translates it (as strerror
// gives it under a Japanese locale, whatever the locale's character set;
// on Windows, as FormatMessage gives it in Japanese or the user's language),
// else in the driver's own Japanese words (JapaneseReason).
std::string SystemReason(const std::error_code& error, Language language);

// The reason in Japanese: the system's `translation` where it is Japanese
// (it holds kana, as every Japanese translation does, where an untranslated
// message is English, or in LANGUAGE's language), else the driver's own words
// for the error, else its number.
std::string JapaneseReason(const std::error_code& error, std::string_view translation);

} // namespace zolt
