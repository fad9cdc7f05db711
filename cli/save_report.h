// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rewrite/save_block.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace zolt {

// What a save holds at the places that the option table names, as lines of
// text, "FILE: CAPTION VALUE...": the money first, then each character's five
// values. A value that is not all digits shows as ?? (????? for the money)
// with its bytes in hexadecimal: "??(20 ff)".
std::string SaveReportText(const std::filesystem::path& file, const SaveBlock& block);

// The same as one line of JSON: {"file", "code", "money", "characters":
// [{"caption", "values"}], "digits"}, the code "shown" when every value holds
// digits and "not-digits" when one does not, each value with its "offset", its "value" (a number,
// or null when not all digits), "digits" and its "bytes" in hexadecimal.
// Strings are valid UTF-8 (each ill-formed sequence as U+FFFD) with every
// control character, DEL, U+2028, U+2029 and control of the text's direction
// written as \uXXXX, so that every reader takes the line as one. A name that
// is not valid UTF-8 (on Windows: UTF-16) also has its exact bytes in
// "file_bytes", in base64 (on Windows: of its UTF-16LE), to open it again.
std::string SaveReportJson(const std::filesystem::path& file, const SaveBlock& block);

// A file refused before its block was read, as one line of JSON: {"file",
// "code", "refused": {"text", "caption"}}: the refusal's code, its words and
// its notice's caption; "file_bytes" as above.
std::string RefusalJson(const std::filesystem::path& file, std::string_view code,
                        std::string_view text, std::string_view caption);

// Whether every value that the option table names holds digits.
bool AllFieldsHoldDigits(const SaveBlock& block);

} // namespace zolt
