// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>

namespace zolt {

// The first bytes of a save file: the only part the tool reads or writes.
inline constexpr std::size_t SaveBlockSize = 3014;

using SaveBlock = std::array<unsigned char, SaveBlockSize>;

// The one block every rewrite works in; zero until the first file is read.
extern SaveBlock SaveBuffer;

} // namespace zolt
