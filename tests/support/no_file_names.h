// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "refusal.h"
#include "temp_files.h"

#include <filesystem>
#include <vector>

// The names that choose no save file to open, each with the kind of its
// refusal; all are said as Notices::NoFile, whatever the options.
namespace zolt::testing {

struct NoFileName {
    std::filesystem::path name;
    RefusalKind kind;
    bool systemError; // the refusal carries the system's error
};

// No name, nothing by that name, a folder, a device, and where the system
// has them a FIFO, made in `dir`.
std::vector<NoFileName> NoFileNames(const TempDir& dir);

} // namespace zolt::testing
