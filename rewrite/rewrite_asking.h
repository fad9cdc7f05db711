// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notice.h"
#include "patch_table.h"
#include "rewrite_save_file.h"
#include "save_fields.h"

#include <filesystem>
#include <functional>
#include <optional>

namespace zolt {

// Asked, while the file is closed and no lock is held, whether to rewrite a
// save that looks like one of another scenario: `field` is the first value
// the options would overwrite that does not hold digits. True to rewrite.
using ConfirmForeignSave = std::function<bool(const SaveField& field)>;

// RewriteSaveFile, except for a save in which a value the options would
// overwrite does not hold digits (FirstForeignField): that one is read, closed
// unwritten, and `confirm` is asked. On no, nothing is written and nothing
// returned. On yes, the file is opened again and rewritten only if, under the
// lock, every value the options overwrite holds the bytes it held when asked;
// otherwise Notices::FileChanged, and nothing is written. `beforeWrite` runs
// only on the open that writes. A save whose values all hold digits is
// rewritten through one open and one read, with no question.
std::optional<Notice> RewriteSaveFileAsking(const std::filesystem::path& fileName,
                                            const RewriteOptions& options,
                                            const ConfirmForeignSave& confirm,
                                            const BeforeWrite& beforeWrite = {});

} // namespace zolt
