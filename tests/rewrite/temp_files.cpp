/*
 * Gives tests a scratch folder and helpers that read and write whole files. A TempDir makes its
 * folder when constructed and deletes it when destroyed, so it must outlive every use of the files
 * in it. Tests usually pass PatternBytes through WriteBytes and compare what ReadBytes returns;
 * failures to open or write throw.
 */
#include "temp_files.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace zolt::testing {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zolt-test-XXXXXX").string();
    // mkdtemp replaces the six X's in place, so it needs a writable buffer, and `pattern` then
    // holds the real name.
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    path_ = pattern;
}

TempDir::~TempDir() {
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
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace zolt::testing
