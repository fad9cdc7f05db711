// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rewrite/notice.h"
#include "rewrite/patch_table.h"
#include "rewrite/refusal.h"
#include "rewrite/save_block.h"

#include <filesystem>
#include <optional>

namespace zolt {

// Rewrites the save block of the named file in place through SaveBuffer and
// returns what to tell the user. Notices::Done only when the patched block is
// written, flushed to disk and the file closed; every other notice leaves the
// file byte for byte as it was, except WriteFailed, which is given once the
// write has begun. The name is looked up once, the file is opened for
// writing only once every check has passed, and it is locked against
// another rewrite from the first open to the close (see OpenForRewrite).
Notice RewriteSaveFile(const std::filesystem::path& fileName, const RewriteOptions& options);

// Reads the save block of the named file into `block` through the same single
// checked open as a rewrite, but for reading only: the refusals of a rewrite
// (all but NoOption and ReadOnly), or nothing once the block is read.
std::optional<Refusal> ReadSaveFile(const std::filesystem::path& fileName, SaveBlock& block);

} // namespace zolt
