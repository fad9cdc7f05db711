// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into the real driver by backup_without_unnamed_files_test.sh: an
// open of an unnamed file (O_TMPFILE) fails with EOPNOTSUPP, as it does on
// file systems that have none (vfat, NFS); every other open goes through.

#include <cerrno>
#include <cstdarg>

#include <dlfcn.h>
#include <fcntl.h>

namespace {

using Open = int (*)(const char*, int, ...);

int OpenUnlessUnnamed(const char* symbol, const char* name, int flags, va_list more) {
    // The mode is there only when the open may create a file.
    const mode_t mode =
        flags & O_CREAT || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(more, mode_t) : 0;
    if ((flags & O_TMPFILE) == O_TMPFILE) {
        errno = EOPNOTSUPP;
        return -1;
    }
    return reinterpret_cast<Open>(dlsym(RTLD_NEXT, symbol))(name, flags, mode);
}

} // namespace

extern "C" int open(const char* name, int flags, ...) {
    va_list more;
    va_start(more, flags);
    const int descriptor = OpenUnlessUnnamed("open", name, flags, more);
    va_end(more);
    return descriptor;
}

extern "C" int open64(const char* name, int flags, ...) {
    va_list more;
    va_start(more, flags);
    const int descriptor = OpenUnlessUnnamed("open64", name, flags, more);
    va_end(more);
    return descriptor;
}
