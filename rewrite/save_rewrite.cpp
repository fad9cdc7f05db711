// SPDX-License-Identifier: GPL-3.0-or-later
#include "rewrite/save_rewrite.h"

#include "rewrite/backup_file.h"

#include <utility>

namespace zolt {
namespace {

// Takes a save through one patch of its block: open, lock and read it, back it up if asked, then
// patch, write and sync it. OpenForRewrite fills block_ with the bytes first read, and later steps
// lean on it: Changes compares against it, ReadAgain checks the file still holds it, and
// WriteFailure puts it back. writable_ and backup_ carry what BackUp did over to Commit, which can
// also run without it.
Refusal BackupRefusal(const BackupFailure& failure) {
    return {RefusalKind::BackupFailed, Notices::BackupFailed, failure.error, failure.leftovers};
}

} // namespace

SaveRewrite::SaveRewrite(std::filesystem::path name, const RewriteOptions& options,
                         std::chrono::milliseconds lockWait)
    : name_(std::move(name)), options_(options), lockWait_(lockWait) {}

std::variant<SaveRewrite, Refusal> OpenForRewrite(const std::filesystem::path& name,
                                                  const RewriteOptions& options,
                                                  std::chrono::milliseconds lockWait) {
    if (name.empty()) {
        return Refusal{RefusalKind::NoName, Notices::NoFile, {}};
    }
    // With no option nothing is opened: the name alone tells NoOption from
    // the refusals of what is no file.
    if (options.none()) {
        std::error_code error;
        const auto type = std::filesystem::status(name, error).type();
        return type == std::filesystem::file_type::regular
                   ? Refusal{RefusalKind::NoOption, Notices::NoOption, {}}
                   : NotAFile(type, error);
    }
    SaveRewrite rewrite(name, options, lockWait);
    if (auto refusal = rewrite.file_.Open(name, SaveAccess::Update, lockWait)) {
        return *refusal;
    }
    if (auto refusal = rewrite.file_.ReadBlock(rewrite.block_)) {
        return *refusal;
    }
    return rewrite;
}

Notice Committed(std::variant<SaveRewrite, Refusal> opened) {
    if (const auto* refusal = std::get_if<Refusal>(&opened)) {
        return refusal->notice;
    }
    // Moving the variant makes std::get yield an rvalue, which Commit requires. notice() refers
    // into the temporary outcome, so the notice must be returned by value.
    return std::get<SaveRewrite>(std::move(opened)).Commit().notice();
}

std::optional<Refusal> SaveRewrite::FirstForeignField() const {
    // The qualification is needed: inside the class, the plain name finds this member instead of
    // the free function.
    std::optional<SaveField> field = zolt::FirstForeignField(block_, options_);
    if (!field) {
        return std::nullopt;
    }
    return Refusal{RefusalKind::Foreign, {}, {}, {}, std::move(field)};
}

std::vector<ByteChange> SaveRewrite::Changes() const {
    // Patches a copy, since block_ must stay as read for Commit to compare with. A byte patched to
    // the value it already has gives no entry.
    SaveBlock after = block_;
    PatchSaveBlock(after, options_);
    std::vector<ByteChange> changes;
    for (std::size_t offset = 0; offset < SaveBlockSize; ++offset) {
        if (block_[offset] != after[offset]) {
            changes.push_back({offset, block_[offset], after[offset]});
        }
    }
    return changes;
}

std::optional<Refusal> SaveRewrite::TryBackUp() const {
    if (const auto failure = CanBackUpFile(name_, file_)) {
        return BackupRefusal(*failure);
    }
    return std::nullopt;
}

std::optional<Refusal> SaveRewrite::BackUp() {
    // A file that refuses to be written gets no backup, which would only say
    // that something was changed.
    if (auto refusal = file_.OpenForWriting()) {
        return refusal;
    }
    // Tells Commit not to open the file for writing a second time.
    writable_ = true;
    const auto backup = BackUpFile(name_, file_);
    if (const auto* failure = std::get_if<BackupFailure>(&backup)) {
        return BackupRefusal(*failure);
    }
    backup_ = std::get<std::filesystem::path>(backup);
    return std::nullopt;
}

// For failures that leave none of this rewrite's bytes in the file, so the backup has no use.
// backup_ is emptied as well, so that no outcome names a removed file; a removal that fails does
// not displace the refusal.
Refusal SaveRewrite::Unmade(Refusal refusal) {
    if (backup_) {
        std::error_code ignored;
        std::filesystem::remove(*std::exchange(backup_, std::nullopt), ignored);
    }
    return refusal;
}

Refusal SaveRewrite::WriteFailure(std::size_t written, std::error_code error) {
    if (written == 0) {
        return Unmade({RefusalKind::WriteUndone, Notices::WriteUndone, error});
    }
    std::size_t undone = 0;
    // Puts back the whole old block, however few bytes were written, and syncs only if that write
    // succeeded. If either fails, backup_ is left in place, as the file may now hold a mix of old
    // and new bytes. The error reported is still that of the first write.
    if (file_.WriteBlock(block_, undone) || file_.Sync()) {
        return {RefusalKind::WriteFailed, Notices::WriteFailed, error};
    }
    return Unmade({RefusalKind::WriteUndone, Notices::WriteUndone, error});
}

std::optional<Refusal> SaveRewrite::ReadAgain(const Refusal& changed) {
    SaveBlock now;
    if (auto refusal = file_.ReadBlock(now)) {
        // The first read got a full block, so a file now too small for one has changed.
        return refusal->kind == RefusalKind::TooSmall ? changed : *refusal;
    }
    return now != block_ ? std::optional(changed) : std::nullopt;
}

CommitOutcome SaveRewrite::Commit() && {
    CommitOutcome outcome;
    if (!writable_) {
        // writable_ is still false, so BackUp has made no backup and there is none to remove.
        if (auto refusal = file_.OpenForWriting()) {
            outcome.failure = refusal;
            return outcome;
        }
        writable_ = true;
    }
    // The last look before the write: another program may have written to the
    // file or put another under its name since the read (on Linux the lock
    // binds only other rewrites), and its bytes must not be undone. Times could
    // miss a change within the file system's granularity; the block cannot.
    const Refusal changed{RefusalKind::Changed, Notices::ChangedWhileRewriting, {}};
    if (const auto named = file_.NamedBy(name_); named.error) {
        outcome.failure = Unmade({RefusalKind::Unreadable, Notices::ReadFailed, named.error});
        return outcome;
    } else if (!named.same) {
        outcome.failure = Unmade(changed);
        return outcome;
    }
    if (auto refusal = ReadAgain(changed)) {
        outcome.failure = Unmade(*refusal);
        return outcome;
    }
    SaveBuffer = block_;
    PatchSaveBlock(SaveBuffer, options_);
    std::size_t written = 0;
    // Each branch runs only if those before it found no error: sync after a full write, name check
    // after a sync. A failed name check sets only nameError, so the notice stays Done.
    if (const std::error_code error = file_.WriteBlock(SaveBuffer, written)) {
        outcome.failure = WriteFailure(written, error);
    } else if (const std::error_code error = file_.Sync()) {
        outcome.failure = Refusal{RefusalKind::NotConfirmed, Notices::NotConfirmed, error};
    } else if (const auto named = file_.NamedBy(name_); named.error) {
        outcome.nameError = named.error;
    } else if (!named.same) {
        outcome.failure = Refusal{RefusalKind::Replaced, Notices::Replaced, {}};
    }
    // Copied only now, because WriteFailure may have removed the backup and emptied backup_.
    outcome.backup = backup_;
    // Comes last: the name check needs the open stream, and closing ends the lock.
    outcome.closeError = file_.Close();
    return outcome;
}

PausedRewrite SaveRewrite::Pause() && {
    // Must precede Close, which gives up the stream that Length asks.
    const auto length = file_.Length();
    file_.Close();
    return PausedRewrite(std::move(*this), length);
}

std::variant<SaveRewrite, Refusal> PausedRewrite::Resume() && {
    const auto changed = Refusal{RefusalKind::Changed, Notices::FileChanged, {}};
    SaveFile& file = rewrite_.file_;
    if (auto refusal = file.Open(rewrite_.name_, SaveAccess::Update, rewrite_.lockWait_)) {
        const bool gone = refusal->kind == RefusalKind::Missing ||
                          refusal->kind == RefusalKind::Folder ||
                          refusal->kind == RefusalKind::NotRegular;
        return gone ? changed : *refusal;
    }
    if (auto refusal = rewrite_.ReadAgain(changed)) {
        return *refusal;
    }
    // The block alone would miss a change behind it, such as ten bytes appended. An unknown
    // earlier length counts as changed; without the first test, two unknown lengths would compare
    // equal.
    if (!length_ || file.Length() != length_) {
        return changed;
    }
    // A member is not moved implicitly on return, and SaveRewrite cannot be copied.
    return std::move(rewrite_);
}

} // namespace zolt
