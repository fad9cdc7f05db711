// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// A file name's bytes as the player's system would show them, as UTF-8: each
// part between slashes that is UTF-8 as it is; one that is not, but is valid
// Shift_JIS (as names from Japanese archives often are), decoded from that,
// and then the whole marked "[Shift_JIS] " before it, so that it cannot pass
// for the UTF-8 name of the same characters; any other as it is, for
// zolt::VisibleName to show its bytes that are no character as <0xFF>. Only
// for showing: the file is still opened by its bytes.
std::string NameAsShown(std::string_view name);
