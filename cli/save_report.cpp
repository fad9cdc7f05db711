// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/save_report.h"

#include "cli/line_codeset.h"
#include "rewrite/checked_format.h"
#include "rewrite/patch_table.h"
#include "rewrite/save_fields.h"
#include "rewrite/text_conversion.h"

#ifdef _WIN32
#include "rewrite/text_conversion_windows.h"
#endif

#include <algorithm>
#include <cstdint>
#include <optional>

namespace zolt {
namespace {

// Renders what a save block holds, as text lines or as one line of JSON, and renders refusals in
// the same JSON shape. Both reports walk the option table by index and ask FieldsOf for the fields
// of each option. The money is the table's last option, yet both print it first and then run the
// loop over the indexes below it.
constexpr std::size_t MoneyIndex = OptionCount - 1;

std::string ShownValue(const SaveField& field) {
    if (field.digits()) {
        return field.bytes;
    }
    return std::string(field.bytes.size(), '?') + "(" + HexBytes(field.bytes) + ")";
}

std::string Line(const std::filesystem::path& file, std::size_t optionIndex,
                 const SaveBlock& block) {
    std::string line = LineName(file) + ": " + std::string(PatchTable[optionIndex].caption);
    for (const SaveField& field : FieldsOf(block, optionIndex)) {
        line += " " + ShownValue(field);
    }
    return line + "\n";
}

// A JSON string; what is not valid UTF-8, as a name may hold, becomes U+FFFD.
// Controls, and the controls of the text's direction, are escaped so that the
// line stays one line to every reader and shows as it is.
std::string JsonString(std::string_view text) {
    const std::string valid = ValidUtf8(text);
    std::string json = "\"";
    for (const NamePiece& piece : NamePieces(valid)) {
        if (piece.kind == NamePiece::Kind::Control ||
            (piece.kind == NamePiece::Kind::Invisible && IsDirectionControl(piece.code))) {
            char escaped[8];
            FormatInto(escaped, "\\u%04x", unsigned(piece.code));
            json += escaped;
            continue;
        }
        // Going byte by byte is sound in UTF-8: the bytes of a longer character are all 0x80 or
        // above, so none is taken for a quote or a backslash.
        for (const char byte : piece.bytes) {
            if (byte == '"' || byte == '\\') {
                json += '\\';
            }
            json += byte;
        }
    }
    return json + "\"";
}

std::string Base64(std::string_view bytes) {
    constexpr std::string_view Digits =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - at);
        std::uint32_t group = 0;
        for (std::size_t index = 0; index < 3; ++index) {
            // Missing bytes count as zero, so that the group is always 24 bits. Without the cast,
            // a byte from 0x80 up would be sign-extended where char is signed and overwrite the
            // bits of the bytes before it.
            group =
                group << 8 | (index < count ? static_cast<unsigned char>(bytes[at + index]) : 0u);
        }
        for (std::size_t index = 0; index < 4; ++index) {
            // A group of count bytes gives count + 1 digits, then padding: the single byte 0x4d
            // makes the group 0x4d0000, whose first digits are 19 and 16, hence "TQ==".
            text += index <= count ? Digits[group >> (18 - 6 * index) & 0x3f] : '=';
        }
    }
    return text;
}

// The name's exact bytes where "file" cannot give them back: a name that is
// not valid UTF-8; on Windows, one that is not valid UTF-16, as UTF-16LE.
std::optional<std::string> NameBytes(const std::filesystem::path& file) {
#ifdef _WIN32
    const std::wstring& name = file.native();
    // A name that comes back unchanged from UTF-8 needs no bytes beside it.
    if (Utf16(Utf8(name)) == name) {
        return std::nullopt;
    }
    std::string bytes;
    for (const wchar_t unit : name) {
        // Low byte first: the unit 0x3042 is stored as 42 30.
        bytes += char(unit & 0xff);
        bytes += char(unit >> 8 & 0xff);
    }
    return bytes;
#else
    const std::string& name = file.native();
    return ValidUtf8(name) == name ? std::nullopt : std::optional(name);
#endif
}

// "file", and "file_bytes" where "file" cannot give the name back.
std::string JsonName(const std::filesystem::path& file) {
    const std::optional<std::string> bytes = NameBytes(file);
    return "\"file\":" + JsonString(Utf8OfPath(file)) +
           (bytes ? ",\"file_bytes\":\"" + Base64(*bytes) + "\"" : "");
}

std::string JsonField(const SaveField& field) {
    // HexBytes puts spaces between the bytes; the JSON has them run together, "20 ff" as "20ff".
    std::string hex = HexBytes(field.bytes);
    std::erase(hex, ' ');
    // The digits are checked before std::stoul, which throws on text that does not start with a
    // number. The value loses leading zeros, which "bytes" keeps: "007" gives the value 7 and the
    // bytes 303037.
    return "{\"offset\":" + std::to_string(field.offset) +
           ",\"value\":" + (field.digits() ? std::to_string(std::stoul(field.bytes)) : "null") +
           ",\"digits\":" + (field.digits() ? "true" : "false") + ",\"bytes\":\"" + hex + "\"}";
}

} // namespace

std::string SaveReportText(const std::filesystem::path& file, const SaveBlock& block) {
    std::string text = Line(file, MoneyIndex, block);
    for (std::size_t index = 0; index < MoneyIndex; ++index) {
        text += Line(file, index, block);
    }
    return text;
}

std::string SaveReportJson(const std::filesystem::path& file, const SaveBlock& block) {
    // front() relies on the money having at least one field. It is written as a single object,
    // while each character has an array of values.
    std::string json = "{" + JsonName(file) + ",\"code\":\"" +
                       (AllFieldsHoldDigits(block) ? "shown" : "not-digits") + "\"" +
                       ",\"money\":" + JsonField(FieldsOf(block, MoneyIndex).front()) +
                       ",\"characters\":[";
    for (std::size_t index = 0; index < MoneyIndex; ++index) {
        json += std::string(index ? "," : "") +
                "{\"caption\":" + JsonString(PatchTable[index].caption) + ",\"values\":[";
        const std::vector<SaveField> fields = FieldsOf(block, index);
        for (std::size_t value = 0; value < fields.size(); ++value) {
            json += (value ? "," : "") + JsonField(fields[value]);
        }
        json += "]}";
    }
    // The same test sets "code" above, so "shown" goes with true and "not-digits" with false; the
    // values are listed in both cases.
    return json + "],\"digits\":" + (AllFieldsHoldDigits(block) ? "true" : "false") + "}\n";
}

std::string RefusalJson(const std::filesystem::path& file, std::string_view code,
                        std::string_view text, std::string_view caption) {
    // A reader can tell this line from a report by its "refused" member, which stands where a
    // report has its values.
    return "{" + JsonName(file) + ",\"code\":" + JsonString(code) +
           ",\"refused\":{\"text\":" + JsonString(text) + ",\"caption\":" + JsonString(caption) +
           "}}\n";
}

bool AllFieldsHoldDigits(const SaveBlock& block) {
    // set() without arguments turns on every option, so the search covers the fields of the whole
    // table.
    return !FirstForeignField(block, RewriteOptions{}.set());
}

} // namespace zolt
