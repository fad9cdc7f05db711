// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes, as the list that -o takes: an accepted list chooses at least one
// option, holds nothing but digits, commas and dashes, and means what its
// options listed one by one mean; one more item adds its option to an
// accepted list and cannot mend a refused one.
#include "fuzz/fuzz_checks.h"
#include "cli/option_list.h"

#include <cstddef>
#include <cstdint>
#include <string>

using zolt::fuzz::Require;

namespace {

// The chosen options as a list of single numbers: "1,3,16".
std::string Listed(const zolt::RewriteOptions& options) {
    std::string list;
    for (std::size_t index = 0; index < zolt::OptionCount; ++index) {
        if (options.test(index)) {
            list += (list.empty() ? "" : ",") + std::to_string(index + 1);
        }
    }
    return list;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string list(reinterpret_cast<const char*>(data), size);
    const std::optional<zolt::RewriteOptions> options = zolt::ParseOptionList(list);
    if (!options) {
        Require(!zolt::ParseOptionList(list + ",1") && !zolt::ParseOptionList("1," + list),
                "a refused list stays refused with a good item beside it");
        return 0;
    }
    Require(options->any(), "an accepted list chooses an option");
    Require(list.find_first_not_of("0123456789,-") == std::string::npos,
            "an accepted list holds only digits, commas and dashes");
    Require(zolt::ParseOptionList(Listed(*options)) == options,
            "the chosen options listed one by one mean the same");
    for (std::size_t number = 1; number <= zolt::OptionCount; ++number) {
        zolt::RewriteOptions more = *options;
        more.set(number - 1);
        Require(zolt::ParseOptionList(list + "," + std::to_string(number)) == more,
                "one more item adds its option");
    }
    return 0;
}
