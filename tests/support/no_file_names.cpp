// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/no_file_names.h"

#include <cstdio>
#include <cstdlib>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace zolt::testing {

// Lists names that cannot be opened as a save, with the refusals expected for them, and makes the
// FIFO among them in `dir`.
std::vector<NoFileName> NoFileNames(const TempDir& dir) {
    using enum RefusalKind;
    std::vector<NoFileName> names{
        {"", NoName, NoName},
        {dir / "MISSING.USG", Missing, Missing},
        {dir.path(), Folder, Folder},
#ifdef _WIN32
        {"NUL", NotRegular, std::nullopt},
        {"CON", std::nullopt, std::nullopt},
#else
        {"/dev/zero", NotRegular, NotRegular},
        {dir / "FIFO.USG", NotRegular, NotRegular},
#endif
    };
#ifndef _WIN32
    // Relies on the FIFO being the last entry. mkfifo fails on a name that exists, so a second
    // call with the same `dir` aborts.
    if (mkfifo(names.back().name.c_str(), 0600) != 0) {
        std::perror("mkfifo");
        std::abort();
    }
#endif
    return names;
}

} // namespace zolt::testing
