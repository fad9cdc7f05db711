// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into the real driver by fault_loop_test.sh: the write that
// ZOLT_SHORT_WRITE names (1 for the first), counted over write, pwrite and
// pwrite64 together, writes only the first half of what it was given and
// says so, as a full disk or a signal can make any write do. The caller must
// write the rest.

#include <cstdlib>

#include <dlfcn.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

int writes = 0;

// The count to pass on: halved for the chosen write.
std::size_t Shortened(std::size_t count) {
    static const int chosen = [] {
        const char* number = std::getenv("ZOLT_SHORT_WRITE");
        return number ? std::atoi(number) : 0;
    }();
    return ++writes == chosen && count > 1 ? count / 2 : count;
}

template <typename Function> Function Next(const char* symbol) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, symbol));
}

} // namespace

extern "C" ssize_t write(int descriptor, const void* bytes, std::size_t count) {
    using Write = ssize_t (*)(int, const void*, std::size_t);
    static const Write next = Next<Write>("write");
    return next(descriptor, bytes, Shortened(count));
}

extern "C" ssize_t pwrite(int descriptor, const void* bytes, std::size_t count, off_t offset) {
    using Pwrite = ssize_t (*)(int, const void*, std::size_t, off_t);
    static const Pwrite next = Next<Pwrite>("pwrite");
    return next(descriptor, bytes, Shortened(count), offset);
}

extern "C" ssize_t pwrite64(int descriptor, const void* bytes, std::size_t count, off64_t offset) {
    using Pwrite64 = ssize_t (*)(int, const void*, std::size_t, off64_t);
    static const Pwrite64 next = Next<Pwrite64>("pwrite64");
    return next(descriptor, bytes, Shortened(count), offset);
}
