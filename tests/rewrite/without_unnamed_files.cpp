// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into the real driver by backup_without_unnamed_files_test.sh: an
// open of an unnamed file (O_TMPFILE) fails, as it does on file systems that
// have none: with EOPNOTSUPP (vfat, FUSE), or with the error that
// TMPFILE_ERROR names (EINVAL, as some kernels give). Where NOREPLACE_ERROR
// names an error, a rename that would replace nothing (RENAME_NOREPLACE)
// fails with it, as on FUSE, NFS and CIFS. Every other call goes through.

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <string_view>

#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>

namespace {

// The error that the variable names, or `otherwise`.
int ErrorNamed(const char* variable, int otherwise) {
    const char* name = std::getenv(variable);
    if (!name) {
        return otherwise;
    }
    // clang-format off
    constexpr struct { std::string_view name; int error; } Errors[] = {
        {"EINVAL", EINVAL},
        {"EOPNOTSUPP", EOPNOTSUPP},
        {"ENOSYS", ENOSYS},
    };
    // clang-format on
    for (const auto& entry : Errors) {
        if (entry.name == name) {
            return entry.error;
        }
    }
    std::abort(); // a test that names another error is wrong
}

using Open = int (*)(const char*, int, ...);

int OpenUnlessUnnamed(const char* symbol, const char* name, int flags, va_list more) {
    // The mode is there only when the open may create a file.
    const mode_t mode =
        flags & O_CREAT || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(more, mode_t) : 0;
    if ((flags & O_TMPFILE) == O_TMPFILE) {
        errno = ErrorNamed("TMPFILE_ERROR", EOPNOTSUPP);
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

extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to,
                         unsigned flags) {
    if (flags & RENAME_NOREPLACE) {
        if (const int error = ErrorNamed("NOREPLACE_ERROR", 0)) {
            errno = error;
            return -1;
        }
    }
    using Rename = int (*)(int, const char*, int, const char*, unsigned);
    return reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "renameat2"))(fromFolder, from, toFolder, to,
                                                                   flags);
}
