// SPDX-License-Identifier: GPL-3.0-or-later
#include "rewrite/save_block.h"

namespace zolt {

SaveBlock SaveBuffer{};

} // namespace zolt
