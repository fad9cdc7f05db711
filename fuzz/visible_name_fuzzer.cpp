// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes, as a name: ValidUtf8 gives strict UTF-8 and keeps valid text as
// it is, and VisibleName gives strict UTF-8 with nothing hidden, no line
// break and nothing that reorders what follows.
#include "fuzz/fuzz_checks.h"
#include "rewrite/text_conversion.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

using zolt::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const std::string valid = zolt::ValidUtf8(text);
    Require(zolt::fuzz::StrictUtf8(valid).has_value(), "ValidUtf8 gives strict UTF-8");
    if (zolt::fuzz::StrictUtf8(text)) {
        Require(valid == text, "ValidUtf8 keeps valid UTF-8 as it is");
    }

    const auto shown = zolt::fuzz::StrictUtf8(zolt::VisibleName(text));
    Require(shown.has_value(), "VisibleName gives strict UTF-8");
    Require(std::none_of(shown->begin(), shown->end(), zolt::fuzz::IsHiddenOrLineBreak),
            "VisibleName leaves no control character, line break or control of direction");
    return 0;
}
