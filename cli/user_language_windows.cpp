// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/driver_texts.h"

#include <windows.h>

namespace zolt {

// The language of the system's own windows and messages, which a Windows
// user chooses in the settings rather than by the locale's variables.
Language UserLanguage() {
    return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_JAPANESE ? Language::Japanese
                                                                      : Language::English;
}

} // namespace zolt
