// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/driver_texts.h"
#include "rewrite/refusal.h"

#include <string>
#include <string_view>

namespace zolt {

// The stable name of a kind of refusal, the same in every language, for
// scripts that read --json.
std::string_view RefusalCode(RefusalKind kind);

// What the driver says of a refusal, in its own terms rather than the
// window's: the kind's words and, where the system gave an error, its reason
// after ": ". A foreign save's words name its `field`.
std::string RefusalWords(const Refusal& refusal, Language language);

} // namespace zolt
