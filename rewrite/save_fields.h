// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rewrite/patch_table.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zolt {

// A value where the option table places it; in a save of scenarios 15 to 25
// its bytes are all ASCII digits.
struct SaveField {
    std::size_t offset;
    std::string bytes;

    bool digits() const;

    friend bool operator==(const SaveField&, const SaveField&) = default;
};

// The values that option n (index n - 1) overwrites, in the table's order;
// reads only their bytes.
std::vector<SaveField> FieldsOf(const SaveBlock& block, std::size_t optionIndex);

// The first value that the chosen options would overwrite and that is not all
// digits, which marks a save of another kind; nothing when every one is.
std::optional<SaveField> FirstForeignField(const SaveBlock& block, const RewriteOptions& options);

// Two lowercase hexadecimal digits a byte, between separators: "20 ff".
std::string HexBytes(const std::string& bytes, std::string_view separator = " ");

} // namespace zolt
