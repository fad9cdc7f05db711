// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/rewrite_request.h"

#include "rewrite/refusal.h"
#include "window/window_texts.h"

#include <optional>
#include <utility>

namespace zolt {

std::variant<Notice, RewriteQuestion> StartRewrite(const std::filesystem::path& name,
                                                   const RewriteOptions& options) {
    auto opened = OpenForRewrite(name, options);
    if (const auto* refusal = std::get_if<Refusal>(&opened)) {
        return refusal->notice;
    }
    auto& rewrite = std::get<SaveRewrite>(opened);
    if (const std::optional<Refusal> foreign = rewrite.FirstForeignField()) {
        // Braces evaluate left to right: the question's text is made from the field before Pause()
        // takes the rewrite over.
        return RewriteQuestion{WindowTexts::ForeignSaveQuestion(*foreign->field),
                               std::move(rewrite).Pause()};
    }
    // With no foreign field nothing is asked: the commit runs at once and its notice ends the
    // request.
    return std::move(rewrite).Commit().notice();
}

// Takes the question over, since resuming uses up its paused rewrite.
Notice AnswerYes(RewriteQuestion question) {
    return Committed(std::move(question.paused).Resume());
}

} // namespace zolt
