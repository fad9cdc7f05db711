#include "save_block.h"

namespace zolt {

SaveBlock SaveBuffer{};

} // namespace zolt
