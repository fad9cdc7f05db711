// SPDX-License-Identifier: GPL-3.0-or-later
#include "save_file.h"

namespace zolt {

bool SaveFile::Close() {
    return std::fclose(stream_.release()) == 0;
}

} // namespace zolt
