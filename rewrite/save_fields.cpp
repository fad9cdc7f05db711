// SPDX-License-Identifier: GPL-3.0-or-later
#include "rewrite/save_fields.h"

#include "rewrite/checked_format.h"

#include <algorithm>
#include <string>

namespace zolt {

// Cuts the values that options overwrite out of a block and tests them: FirstForeignField takes
// each chosen option's values from FieldsOf and stops at the first that fails digits(), which an
// empty value passes.
bool SaveField::digits() const {
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char byte) { return byte >= '0' && byte <= '9'; });
}

std::vector<SaveField> FieldsOf(const SaveBlock& block, std::size_t optionIndex) {
    const PatchOption& option = PatchTable[optionIndex];
    std::vector<SaveField> fields;
    // The replacement's length sets the value's: start 100 with four digits copies bytes 100 to
    // 103.
    for (const std::size_t start : option.valueStarts()) {
        fields.push_back(
            {start, std::string(block.begin() + std::ptrdiff_t(start),
                                block.begin() + std::ptrdiff_t(start + option.digits.size()))});
    }
    return fields;
}

std::optional<SaveField> FirstForeignField(const SaveBlock& block, const RewriteOptions& options) {
    for (std::size_t index = 0; index < OptionCount; ++index) {
        if (!options.test(index)) {
            continue;
        }
        for (const SaveField& field : FieldsOf(block, index)) {
            if (!field.digits()) {
                return field;
            }
        }
    }
    return std::nullopt;
}

std::string HexBytes(const std::string& bytes, std::string_view separator) {
    std::string hex;
    // Unsigned, since a negative char would widen to eight hexadecimal digits, too many for
    // `digits`: 0xff must give "ff".
    for (const unsigned char byte : bytes) {
        char digits[4];
        FormatInto(digits, "%02x", byte);
        hex += (hex.empty() ? "" : std::string(separator)) + digits;
    }
    return hex;
}

} // namespace zolt
