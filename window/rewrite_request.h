// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rewrite/notice.h"
#include "rewrite/patch_table.h"
#include "rewrite/save_rewrite.h"

#include <filesystem>
#include <variant>

// The start button of both windows: a save in which a value to be overwritten
// is not all digits is asked about first.
namespace zolt {

// The file and its lock are let go while the question is open, so that other
// rewrites need not wait minutes for the answer; it holds only for the file
// as it was when asked.
struct RewriteQuestion {
    Notice notice;
    PausedRewrite paused;
};

// The notice that ends the request, or for a save of another kind the
// question to ask before anything is written.
std::variant<Notice, RewriteQuestion> StartRewrite(const std::filesystem::path& name,
                                                   const RewriteOptions& options);

// The notice that ends the request answered yes; no keeps the save, and
// shows nothing.
Notice AnswerYes(RewriteQuestion question);

} // namespace zolt
