// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rewrite/save_block.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace zolt {

// What a save holds at the places that the option table names, as lines
// "FILE: CAPTION VALUE...", the money first. A value that is not all digits
// shows as a ? for each byte, with the bytes in hexadecimal: "??(20 ff)".
std::string SaveReportText(const std::filesystem::path& file, const SaveBlock& block);

// The same as one line of JSON, for scripts (docs/driver.md shows it).
// Strings are valid UTF-8 with the controls, DEL, U+2028, U+2029 and the
// direction controls as \uXXXX, so that every reader takes the line as one;
// "file_bytes" gives the name where "file" cannot, to open it again.
std::string SaveReportJson(const std::filesystem::path& file, const SaveBlock& block);

// A file refused before its block was read, as one line of the same JSON:
// the refusal's code, its words and its notice's caption.
std::string RefusalJson(const std::filesystem::path& file, std::string_view code,
                        std::string_view text, std::string_view caption);

// Whether every value that the option table names holds digits.
bool AllFieldsHoldDigits(const SaveBlock& block);

} // namespace zolt
