// SPDX-License-Identifier: GPL-3.0-or-later
#include "save_block.h"

namespace zolt {

SaveBlock SaveBuffer{};

} // namespace zolt
