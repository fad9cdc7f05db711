// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/text_output.h"

#include "cli/line_codeset.h"
#include "cli/stop_request.h"

#include <cerrno>
#include <chrono>
#include <optional>

#include <unistd.h>

namespace zolt {
namespace {

// write(2) on the descriptor rather than stdio, whose buffer would cut a long
// text into two writes, and which gives up a text that a signal interrupts.
std::error_code WriteWhole(std::FILE* stream, std::string_view text) {
    using Clock = std::chrono::steady_clock;
    constexpr auto patience = std::chrono::milliseconds(300);
    const int descriptor = fileno(stream);
    // Since when the text has gone no further, once a stop is requested.
    std::optional<Clock::time_point> stalledSince;
    while (!text.empty()) {
        if (StopRequested()) {
            const Clock::time_point now = Clock::now();
            if (!stalledSince) {
                stalledSince = now;
            } else if (now - *stalledSince >= patience) {
                return std::make_error_code(std::errc::interrupted);
            }
            InterruptSoon(); // a write that blocks ends, and is given up or tried again
        }
        const ssize_t written = ::write(descriptor, text.data(), text.size());
        if (written > 0) {
            text.remove_prefix(std::size_t(written));
            stalledSince.reset();
        } else if (written == 0) {
            return std::make_error_code(std::errc::io_error);
        } else if (errno != EINTR) {
            return {errno, std::generic_category()};
        }
    }
    return {};
}

} // namespace

std::error_code WriteText(std::FILE* stream, std::string_view text) {
    return WriteWhole(stream, InLineCodeset(text));
}

std::error_code WriteJson(std::FILE* stream, std::string_view text) {
    return WriteWhole(stream, text);
}

} // namespace zolt
