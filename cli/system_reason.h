// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "driver_texts.h"

#include <string>
#include <system_error>

namespace zolt {

// The system's own words for the error, in UTF-8: in Japanese where the
// language is and the system has a translation (as strerror gives it under
// a Japanese locale, whatever the locale's character set), else in English.
std::string SystemReason(const std::error_code& error, Language language);

} // namespace zolt
