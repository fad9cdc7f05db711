// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rewrite/patch_table.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zolt {

// One value of the block as the option table places it: its offset, and its
// bytes, which in a save of scenarios 15 to 25 are all ASCII digits.
struct SaveField {
    std::size_t offset;
    std::string bytes;

    bool digits() const;

    friend bool operator==(const SaveField&, const SaveField&) = default;
};

// The values that option n (index n - 1) overwrites, in the table's order:
// five for a character, one for the money. Reads only those bytes.
std::vector<SaveField> FieldsOf(const SaveBlock& block, std::size_t optionIndex);

// The first value that the chosen options would overwrite and that does not
// hold digits, which marks a save of another kind; nothing when all do.
std::optional<SaveField> FirstForeignField(const SaveBlock& block, const RewriteOptions& options);

// The bytes as two hexadecimal digits each, separated by spaces (or by the
// separator given): "20 ff".
std::string HexBytes(const std::string& bytes, std::string_view separator = " ");

} // namespace zolt
