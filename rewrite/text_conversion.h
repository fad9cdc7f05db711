// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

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

// What of a name shows as it is, and what must show as an escape, piece by
// piece: text; a control character (C0, DEL, C1, and the line and paragraph
// separators); a character that shows nothing (Unicode's default ignorable
// code points and format characters, the controls of the text's direction
// among them); a byte that is no character, as UTF-8 reads it. Text comes
// in runs as long as they go, each other piece alone.
struct NamePiece {
    enum class Kind { Text, Control, Invisible, Byte };
    Kind kind;
    std::string_view bytes; // of the name
    char32_t code;          // a control's or an invisible character's
};
std::vector<NamePiece> NamePieces(std::string_view name);

// A name as one line of valid UTF-8 for a person to read, as the windows show
// it, in which no two names show alike: each control character and each
// character that shows nothing as its code point, <U+000A>, <U+200B>; each
// byte that is no character as <0xFF>; and a literal < that would begin
// such a form as <U+003C>.
std::string VisibleName(std::string_view text);

// A path as VisibleName shows it; on Windows each surrogate without its pair
// as its code point, <U+D800>, where Utf8OfPath gives U+FFFD.
std::string VisiblePath(const std::filesystem::path& path);

// A name as ls quotes it for the shell (its shell-escape style), so that
// what is pasted back names the file: bare when nothing in it needs quoting;
// else in single quotes, or in double quotes when it holds a ' and nothing
// that they would change; control characters and bytes that are no
// character as $'\n', $'\033', $'\377'; and, where ls leaves them raw, each
// character that shows nothing as $'\u200b'.
std::string ShellName(std::string_view text);

#ifndef _WIN32
// The codeset in which the driver writes its lines: that of the C library's
// locale (LC_CTYPE) when it is Japanese and not UTF-8, EUC-JP or Shift_JIS,
// as older Japanese systems and terminals still run; else nothing, for UTF-8.
std::string_view LineCodeset();
#endif

// A file's name as the driver's lines show it: ShellName, in UTF-8 to be
// written in LineCodeset, the name read in it as ls reads it there, each
// character the codeset holds shown as itself; on Windows, whose names hold
// no control character and whose shells quote otherwise, VisiblePath.
std::string LineName(const std::filesystem::path& path);

#ifdef _WIN32
// UTF-8 text as the UTF-16 that Windows takes, and back.
std::wstring Utf16(std::string_view text);
std::string Utf8(std::wstring_view text);
#endif

} // namespace zolt
