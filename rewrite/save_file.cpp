// SPDX-License-Identifier: GPL-3.0-or-later
#include "save_file.h"

namespace zolt {

std::optional<Notice> SaveFile::ReadBlock(SaveBlock& block) {
    if (std::fseek(stream(), 0, SEEK_SET) != 0) {
        return Notices::ReadFailed;
    }
    if (std::fread(block.data(), SaveBlockSize, 1, stream()) != 1) {
        return std::ferror(stream()) ? Notices::ReadFailed : Notices::TooSmall;
    }
    return std::nullopt;
}

bool SaveFile::Close() {
    return std::fclose(stream_.release()) == 0;
}

} // namespace zolt
