// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rewrite/notice.h"
#include "rewrite/patch_table.h"
#include "rewrite/refusal.h"
#include "rewrite/save_block.h"

#include <filesystem>
#include <optional>

namespace zolt {

// Rewrites the save block in place through SaveBuffer, with no backup and no
// look at the values. Done once the patched block is written and flushed to
// disk; NotConfirmed, Replaced and WriteFailed also come after a write; any
// other notice leaves the file's bytes as they were.
Notice RewriteSaveFile(const std::filesystem::path& fileName, const RewriteOptions& options);

// Through the same checked open as a rewrite, for reading under a shared
// lock: the refusals of OpenForRewrite but NoOption and ReadOnly.
std::optional<Refusal> ReadSaveFile(const std::filesystem::path& fileName, SaveBlock& block);

} // namespace zolt
