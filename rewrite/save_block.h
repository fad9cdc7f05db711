// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>

namespace zolt {

// The first bytes of a save file, the only part that the tool rewrites.
inline constexpr std::size_t SaveBlockSize = 3014;

using SaveBlock = std::array<unsigned char, SaveBlockSize>;

// The block every commit patches and writes; zero until the first commit.
extern SaveBlock SaveBuffer;

} // namespace zolt
