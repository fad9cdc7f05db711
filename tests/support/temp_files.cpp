// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/temp_files.h"

#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace zolt::testing {

// A folder of a random name that did not exist before: create_directory says
// whether it made it.
TempDir::TempDir() {
    std::random_device seed;
    // Seeded once; each attempt below draws a new number, so a name already taken is not tried
    // again and again.
    std::mt19937_64 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        path_ = std::filesystem::temp_directory_path() / ("zolt-test-" + std::to_string(random()));
        // False means that the folder was there already, and the loop goes on. Any other failure
        // throws filesystem_error out of the constructor.
        if (std::filesystem::create_directory(path_)) {
            return;
        }
    }
    throw std::runtime_error("cannot make a temporary folder");
}

TempDir::~TempDir() {
    // With an error code remove_all reports failure instead of throwing, which a destructor must
    // not do; what cannot be removed is left behind.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

Bytes PatternBytes(std::size_t size, unsigned seed) {
    Bytes bytes(size);
    for (std::size_t index = 0; index < size; ++index) {
        // 0x80 and up: never an ASCII digit.
        bytes[index] = static_cast<unsigned char>(0x80 | ((index * 7 + seed * 13) & 0x7f));
    }
    return bytes;
}

void WriteBytes(const std::filesystem::path& file, const Bytes& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

Bytes ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + file.string());
    }
    // The stream buffer iterators take every byte, white space too; an empty file gives an empty
    // vector.
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace zolt::testing
