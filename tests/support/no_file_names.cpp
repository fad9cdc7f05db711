// SPDX-License-Identifier: GPL-3.0-or-later
#include "no_file_names.h"

#include <cstdio>
#include <cstdlib>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace zolt::testing {

std::vector<NoFileName> NoFileNames(const TempDir& dir) {
    std::vector<NoFileName> names{
        {"", RefusalKind::NoName, false},         {dir / "MISSING.USG", RefusalKind::Missing, true},
        {dir.path(), RefusalKind::Folder, false},
#ifdef _WIN32
        {"NUL", RefusalKind::NotRegular, false},  {"CON", RefusalKind::NotRegular, false},
#else
        {"/dev/zero", RefusalKind::NotRegular, false},
        {dir / "FIFO.USG", RefusalKind::NotRegular, false},
#endif
    };
#ifndef _WIN32
    if (mkfifo(names.back().name.c_str(), 0600) != 0) {
        std::perror("mkfifo");
        std::abort();
    }
#endif
    return names;
}

} // namespace zolt::testing
