// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zolt::fuzz {

// Ends the run with the property that failed, so that libFuzzer keeps the
// input that broke it.
void Require(bool holds, std::string_view property);

// The code points of strict UTF-8 (RFC 3629: shortest forms only, no
// surrogates, nothing above U+10FFFF); nothing when the text is not.
std::optional<std::u32string> StrictUtf8(std::string_view text);

// Whether a person could not see the code point, or it would end a line or
// reorder what follows: a C0 or C1 control, DEL, the line or paragraph
// separator, or a control of the text's direction.
bool IsHiddenOrLineBreak(char32_t point);

// The bytes in base64 (RFC 4648, with padding).
std::string Base64(std::string_view bytes);

// Whether the text is one JSON value (RFC 8259) and nothing else, whose
// escapes name no unpaired surrogate.
bool IsJson(std::string_view text);

} // namespace zolt::fuzz
