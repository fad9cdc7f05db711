// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rewrite/save_file.h"

#include <cerrno>
#include <string>
#include <system_error>

#include <sys/stat.h>

namespace zolt {

// errno, as an error code.
inline std::error_code LastError() {
    return {errno, std::generic_category()};
}

// The name under which the system opens an open file again: the same file,
// whatever has become of its own name since, and an unnamed one too.
inline std::string ReopenName(int descriptor) {
    return "/proc/self/fd/" + std::to_string(descriptor);
}

struct SaveFile::SystemState {
    // Opened for writing only once every check has passed, as a second open
    // of the same file; closed with it.
    int writer = -1;
    // The file as Open found it, before a read could move its access time:
    // the owner, group, mode and times that a backup keeps.
    struct statx status {};
};

} // namespace zolt
