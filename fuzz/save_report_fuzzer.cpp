// SPDX-License-Identifier: GPL-3.0-or-later
// Any name, refusal (code, words, caption) and block: the --show text is one line a value, each
// beginning with the name as shown and holding no control character or line
// break, and each JSON report is one line of strict UTF-8 that parses, with no
// raw control character, separator or control of direction inside, and with
// the name's exact bytes where they are not UTF-8.
#include "fuzz/fuzz_checks.h"
#include "rewrite/patch_table.h"
#include "cli/line_codeset.h"
#include "cli/save_report.h"
#include "rewrite/text_conversion.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

using zolt::fuzz::Require;

namespace {

void RequireOneJsonLine(const std::string& json, const std::string& name) {
    Require(json.find('\n') == json.size() - 1, "a JSON report is one line, ending in a line feed");
    const std::string_view object(json.data(), json.size() - 1);
    const auto points = zolt::fuzz::StrictUtf8(object);
    Require(points.has_value(), "a JSON report is strict UTF-8");
    Require(std::none_of(points->begin(), points->end(), zolt::fuzz::IsHiddenOrLineBreak),
            "a JSON report holds no raw control character, separator or control of direction");
    Require(object.starts_with('{') && zolt::fuzz::IsJson(object),
            "a JSON report is one JSON object");
    const std::string bytes = "\"file_bytes\":\"" + zolt::fuzz::Base64(name) + "\"";
    Require((object.find(bytes) != std::string_view::npos) !=
                zolt::fuzz::StrictUtf8(name).has_value(),
            "a JSON report gives a name's bytes exactly where it is not UTF-8");
}

void RequireVisibleLines(const std::string& text, const std::string& name) {
    Require(std::count(text.begin(), text.end(), '\n') == std::ptrdiff_t(zolt::OptionCount) &&
                text.ends_with('\n'),
            "the --show text is one line a value");
    const std::string start = zolt::LineName(zolt::PathFromUtf8(name)) + ": ";
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        const std::string_view line(text.data() + at, end - at);
        Require(line.starts_with(start), "each line begins with the name as shown");
        const auto points = zolt::fuzz::StrictUtf8(line);
        Require(points &&
                    std::none_of(points->begin(), points->end(), zolt::fuzz::IsHiddenOrLineBreak),
                "each line is strict UTF-8 with no control character or line break");
        at = end + 1;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string name = input.ConsumeRandomLengthString(300);
    const std::string code = input.ConsumeRandomLengthString(20);
    const std::string text = input.ConsumeRandomLengthString(300);
    const std::string caption = input.ConsumeRandomLengthString(100);
    const std::vector<std::uint8_t> bytes = input.ConsumeRemainingBytes<std::uint8_t>();
    zolt::SaveBlock block{};
    std::copy_n(bytes.begin(), std::min(bytes.size(), block.size()), block.begin());
    const std::filesystem::path file = zolt::PathFromUtf8(name);

    RequireVisibleLines(zolt::SaveReportText(file, block), name);
    RequireOneJsonLine(zolt::SaveReportJson(file, block), name);
    RequireOneJsonLine(zolt::RefusalJson(file, code, text, caption), name);
    return 0;
}
