// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rewrite/refusal.h"
#include "tests/support/temp_files.h"

#include <filesystem>
#include <optional>
#include <vector>

// The names that choose no save file to open, each with the kind of its
// refusal with options chosen and without; all are said as Notices::NoFile,
// whatever the options. Nothing for a kind that the system does not settle
// before the file is opened: a Windows device looked at without options,
// which Wine says is missing, and CON.
namespace zolt::testing {

struct NoFileName {
    std::filesystem::path name;
    std::optional<RefusalKind> kind;
    std::optional<RefusalKind> kindWithoutOptions;
};

// No name, nothing by that name, a folder, a device, and where the system
// has them a FIFO, made in `dir`. Only Missing carries the system's error.
std::vector<NoFileName> NoFileNames(const TempDir& dir);

} // namespace zolt::testing
