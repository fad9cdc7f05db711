// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rewrite/notice.h"
#include "rewrite/patch_table.h"
#include "rewrite/save_rewrite.h"

#include <filesystem>
#include <optional>
#include <variant>

// What the start button of either window does: the rewrite of the chosen
// save, asked about first when a value to be overwritten holds no digits.
namespace zolt {

// The question about a save of another kind, and the rewrite let go while it
// is open: a box may stay open for minutes, so that other rewrites need not
// wait for the answer, and the answer holds only for the file as it was when
// asked.
struct RewriteQuestion {
    Notice notice;
    PausedRewrite paused;
};

// Opens and checks the save and rewrites it, giving the notice that ends the
// request; or, for a save of another kind, the question to ask first.
std::variant<Notice, RewriteQuestion> StartRewrite(const std::filesystem::path& name,
                                                   const RewriteOptions& options);

// Rewrites the save asked about once the answer is yes, giving the notice
// that ends the request; nothing to show for no, which keeps the save.
std::optional<Notice> AnswerRewrite(RewriteQuestion question, bool yes);

} // namespace zolt
