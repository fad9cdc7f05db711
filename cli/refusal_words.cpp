// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/refusal_words.h"

#include "cli/line_codeset.h"
#include "cli/system_reason.h"

namespace zolt {
namespace {

// Gives each kind of refusal its code for scripts and its words for people, from one table indexed
// by the kind. RefusalCode returns the code as it stands. RefusalWords takes the words in the
// asked language, fills in the field if there is one, then adds the system's reason and the files
// left behind, in that order.
struct KindWords {
    RefusalKind kind;
    std::string_view code;
    Text words;
};
// Codes repeat where scripts need no difference: NoName and Missing share "missing", Folder and
// NotRegular share "not-a-file". A code therefore does not lead back to one kind.
constexpr KindWords Kinds[] = {
    {RefusalKind::NoName, "missing", Text::RefusedNoName},
    {RefusalKind::Missing, "missing", Text::RefusedMissing},
    {RefusalKind::Folder, "not-a-file", Text::RefusedFolder},
    {RefusalKind::NotRegular, "not-a-file", Text::RefusedNotRegular},
    {RefusalKind::NoOption, "no-option", Text::RefusedNoOption},
    {RefusalKind::TooSmall, "too-small", Text::RefusedTooSmall},
    {RefusalKind::Unreadable, "unreadable", Text::RefusedUnreadable},
    {RefusalKind::ReadOnly, "read-only", Text::RefusedReadOnly},
    {RefusalKind::Busy, "busy", Text::RefusedBusy},
    {RefusalKind::LockRefused, "lock-refused", Text::RefusedLockRefused},
    {RefusalKind::Foreign, "foreign", Text::RefusedForeign},
    {RefusalKind::Changed, "changed", Text::RefusedChanged},
    {RefusalKind::BackupFailed, "backup-failed", Text::RefusedBackupFailed},
    {RefusalKind::WriteUndone, "write-undone", Text::RefusedWriteUndone},
    {RefusalKind::WriteFailed, "write-failed", Text::RefusedWriteFailed},
    {RefusalKind::NotConfirmed, "not-confirmed", Text::RefusedNotConfirmed},
    {RefusalKind::Replaced, "replaced", Text::RefusedReplaced},
};

// Of() looks a kind up by its position alone, so a new kind needs its row at the same place as in
// the enum.
static_assert(RowsInIdOrder(Kinds, &KindWords::kind, RefusalKindCount));

const KindWords& Of(RefusalKind kind) {
    return Kinds[static_cast<std::size_t>(kind)];
}

} // namespace

std::string_view RefusalCode(RefusalKind kind) {
    return Of(kind).code;
}

std::string RefusalWords(const Refusal& refusal, Language language) {
    const std::string_view text = TextOf(Of(refusal.kind).words, language);
    const std::optional<SaveField>& field = refusal.field;
    std::string words = field
                            ? Filled(text, {std::to_string(field->offset), HexBytes(field->bytes)})
                            : std::string(text);
    // An error code of zero tests false and adds nothing.
    if (refusal.error) {
        words += ": " + SystemReason(refusal.error, language);
    }
    // Each leftover adds a clause of its own after "; ", so the line can name several.
    for (const std::filesystem::path& leftover : refusal.leftovers) {
        words += "; " + Filled(TextOf(Text::LeftBehind, language), {LineName(leftover)});
    }
    return words;
}

} // namespace zolt
