// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/driver_texts.h"

#include <cstdlib>

namespace zolt {

// The variables go in POSIX's order of precedence; an unset one is null.
Language UserLanguage() {
    return LanguageOfLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

} // namespace zolt
