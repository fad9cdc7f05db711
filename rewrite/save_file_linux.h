// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rewrite/save_file.h"

#include <sys/stat.h>

namespace zolt {

struct SaveFile::SystemState {
    // Opened for writing only once every check has passed, as a second open
    // of the same file; closed with it.
    int writer = -1;
    // The file as Open found it, before a read could move its access time:
    // the owner, group, mode and times that a backup keeps.
    struct statx status {};
};

} // namespace zolt
