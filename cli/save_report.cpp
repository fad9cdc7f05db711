// SPDX-License-Identifier: GPL-3.0-or-later
#include "save_report.h"

#include "checked_format.h"
#include "patch_table.h"
#include "save_fields.h"
#include "text_conversion.h"

namespace zolt {
namespace {

constexpr std::size_t MoneyIndex = OptionCount - 1;

std::string ShownValue(const SaveField& field) {
    if (field.digits()) {
        return field.bytes;
    }
    return std::string(field.bytes.size(), '?') + "(" + HexBytes(field.bytes) + ")";
}

std::string Line(const std::filesystem::path& file, std::size_t optionIndex,
                 const SaveBlock& block) {
    std::string line =
        VisibleName(Utf8OfPath(file)) + ": " + std::string(PatchTable[optionIndex].caption);
    for (const SaveField& field : FieldsOf(block, optionIndex)) {
        line += " " + ShownValue(field);
    }
    return line + "\n";
}

// A JSON string; what is not valid UTF-8, as a name may hold, becomes U+FFFD.
std::string JsonString(std::string_view text) {
    std::string json = "\"";
    for (const char character : ValidUtf8(text)) {
        if (character == '"' || character == '\\') {
            json += std::string("\\") + character;
        } else if (static_cast<unsigned char>(character) < 0x20) {
            char escaped[8];
            FormatInto(escaped, "\\u%04x", character);
            json += escaped;
        } else {
            json += character;
        }
    }
    return json + "\"";
}

std::string JsonField(const SaveField& field) {
    std::string hex = HexBytes(field.bytes);
    std::erase(hex, ' ');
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
    std::string json = "{\"file\":" + JsonString(Utf8OfPath(file)) +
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
    return json + "],\"digits\":" + (AllFieldsHoldDigits(block) ? "true" : "false") + "}\n";
}

std::string RefusalJson(const std::filesystem::path& file, const Notice& notice) {
    return "{\"file\":" + JsonString(Utf8OfPath(file)) +
           ",\"refused\":{\"text\":" + JsonString(notice.text) +
           ",\"caption\":" + JsonString(notice.caption) + "}}\n";
}

bool AllFieldsHoldDigits(const SaveBlock& block) {
    return !FirstForeignField(block, RewriteOptions{}.set());
}

} // namespace zolt
