// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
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

// The UTF-8 sequence at the start of a non-empty text: its code point and
// length, or, when it is ill-formed, the length of its longest start that
// could still have become a character (at least 1).
struct Utf8Sequence {
    char32_t code;
    std::size_t length;
    bool valid;
};
Utf8Sequence FirstUtf8Sequence(std::string_view text);

// The text with each ill-formed UTF-8 sequence (RFC 3629) replaced by U+FFFD,
// a sequence being its longest start that could still have become a
// character, as Unicode recommends.
std::string ValidUtf8(std::string_view text);

// Whether the code point reorders the text around it (embeddings, overrides,
// isolates, directional marks): passed on raw, it lets a name show as
// another, or moves the notice after it.
bool IsDirectionControl(char32_t code);

// A name cut into what shows as it is (runs of text) and what must show as an
// escape, each alone: a control (C0, DEL, C1, the line and paragraph
// separators), a character that shows nothing (Unicode's default ignorables
// and format characters), a byte that is no UTF-8 character.
struct NamePiece {
    enum class Kind { Text, Control, Invisible, Byte };
    Kind kind;
    std::string_view bytes; // of the name
    char32_t code;          // a control's or an invisible character's
};
std::vector<NamePiece> NamePieces(std::string_view name);

// A name as one line of valid UTF-8 in which no two names show alike: escapes
// as <U+000A> and <0xFF>, and a < that would begin one as <U+003C>.
std::string VisibleName(std::string_view text);

// A path as VisibleName shows it; on Windows a surrogate without its pair as
// <U+D800>, where Utf8OfPath would make it U+FFFD.
std::string VisiblePath(const std::filesystem::path& path);

// A name as ls's shell-escape style quotes it, so that pasted back it names
// the file; unlike ls, a character that shows nothing is escaped too
// ($'\u200b'), so that no name passes for another.
std::string ShellName(std::string_view text);

// ShellName of a name whose pieces were read in a codeset other than UTF-8.
std::string ShellName(std::string_view text, const std::vector<NamePiece>& pieces);

// The piece that one whole UTF-8 character makes, as NamePieces makes it;
// nothing when the text is not exactly one valid character.
std::optional<NamePiece> PieceOfCharacter(std::string_view character);

} // namespace zolt
