// SPDX-License-Identifier: GPL-3.0-or-later
#include "save_rewrite.h"

#include "backup_file.h"

#include <utility>

namespace zolt {
namespace {

// A backup that could not be made, with the system's error of the step that
// failed and the names of the copy that it left.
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
    // A request with no option opens nothing, so only then is the name
    // looked at apart from the open.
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

std::optional<SaveField> SaveRewrite::FirstForeignField() const {
    return zolt::FirstForeignField(block_, options_);
}

std::vector<ByteChange> SaveRewrite::Changes() const {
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
    // Opened for writing first: a file that then refuses to be written gets
    // no backup, which would only say that something was changed.
    if (auto refusal = file_.OpenForWriting()) {
        return refusal;
    }
    writable_ = true;
    const auto backup = BackUpFile(name_, file_);
    if (const auto* failure = std::get_if<BackupFailure>(&backup)) {
        return BackupRefusal(*failure);
    }
    return std::nullopt;
}

std::optional<Refusal> SaveRewrite::Commit() {
    if (!writable_) {
        if (auto refusal = file_.OpenForWriting()) {
            return refusal;
        }
        writable_ = true;
    }
    SaveBuffer = block_;
    PatchSaveBlock(SaveBuffer, options_);
    std::error_code error = file_.WriteBlock(SaveBuffer);
    const std::error_code closeError = file_.Close();
    error = error ? error : closeError;
    if (error) {
        return Refusal{RefusalKind::WriteFailed, Notices::WriteFailed, error};
    }
    return std::nullopt;
}

void SaveRewrite::Close() {
    length_ = file_.Length();
    file_.Close();
}

std::optional<Refusal> SaveRewrite::ReopenUnchanged() {
    const auto changed = Refusal{RefusalKind::Changed, Notices::FileChanged, {}};
    if (auto refusal = file_.Open(name_, SaveAccess::Update, lockWait_)) {
        const bool gone = refusal->kind == RefusalKind::Missing ||
                          refusal->kind == RefusalKind::Folder ||
                          refusal->kind == RefusalKind::NotRegular;
        return gone ? changed : *refusal;
    }
    SaveBlock now;
    if (auto refusal = file_.ReadBlock(now)) {
        return refusal->kind == RefusalKind::TooSmall ? changed : *refusal;
    }
    if (now != block_ || !length_ || file_.Length() != length_) {
        return changed;
    }
    return std::nullopt;
}

} // namespace zolt
