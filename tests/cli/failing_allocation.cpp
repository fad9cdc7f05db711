// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into the driver by last_resort_test.sh: every allocation of more
// than ZOLT_TEST_ALLOCATION_LIMIT bytes fails, as when memory runs out, so
// that the driver meets an exception that nothing in it foresees.

#include <cstdlib>
#include <new>

void* operator new(std::size_t size) {
    static const char* const limit = std::getenv("ZOLT_TEST_ALLOCATION_LIMIT");
    if (limit && size > std::strtoull(limit, nullptr, 10)) {
        throw std::bad_alloc();
    }
    if (void* memory = std::malloc(size ? size : 1)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
