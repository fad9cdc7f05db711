// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// A name's bytes as the player's system would show them, in UTF-8. A part
// between slashes that is not UTF-8 but is Shift_JIS (as names from Japanese
// archives often are) is decoded, and the whole then marked "[Shift_JIS] ",
// so that it cannot pass for the UTF-8 name of the same characters; other
// parts stay as they are, for zolt::VisibleName. The file is still opened by
// its bytes.
std::string NameAsShown(std::string_view name);
