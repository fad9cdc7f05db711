// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zolt {

// UTF-8 text as a path: on Windows turned into the UTF-16 that the system
// takes; elsewhere the bytes are kept as they are, valid UTF-8 or not.
std::filesystem::path PathFromUtf8(std::string_view text);

// A path as UTF-8 text: on Windows from its UTF-16, each unpaired surrogate
// as U+FFFD; elsewhere its bytes as they are.
std::string Utf8OfPath(const std::filesystem::path& path);

// The text as valid UTF-8 (RFC 3629: no overlong forms, no surrogates,
// nothing above U+10FFFF): each ill-formed sequence, taken as its longest
// start that could still have become a character, is replaced with U+FFFD,
// as Unicode recommends.
std::string ValidUtf8(std::string_view text);

// Whether the code point is one of the controls that reorder the text around
// them: embeddings and overrides (U+202A to U+202E), isolates (U+2066 to
// U+2069), the directional marks (U+200E, U+200F) and the Arabic letter mark
// (U+061C). Passed on as they are, they let a name show as another, or move
// the notice after it.
bool IsDirectionControl(char32_t code);

// A name as one line of valid UTF-8 for a person to read: ValidUtf8, with
// each line break (LF, CR, NEL, U+2028, U+2029) shown as ↵ and every other
// control character in caret notation, as `cat -v` shows it: ^I for a tab,
// ^[ for escape, ^? for delete, M-^[ for U+009B; and each control of the
// text's direction as its code point, <U+202E>, so that none can reorder
// what shows.
std::string VisibleName(std::string_view text);

#ifdef _WIN32
// UTF-8 text as the UTF-16 that Windows takes, and back.
std::wstring Utf16(std::string_view text);
std::string Utf8(std::wstring_view text);
#endif

} // namespace zolt
