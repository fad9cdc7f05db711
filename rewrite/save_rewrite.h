// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rewrite/notice.h"
#include "rewrite/patch_table.h"
#include "rewrite/refusal.h"
#include "rewrite/save_fields.h"
#include "rewrite/save_file.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>
#include <variant>
#include <vector>

namespace zolt {

struct ByteChange {
    std::size_t offset;
    unsigned char before;
    unsigned char after;

    friend bool operator==(const ByteChange&, const ByteChange&) = default;
};

class PausedRewrite;

// A failure says what the file now holds; `backup` names the backup that
// stays (none where the file holds its old bytes). Once the block is on disk,
// a failed look-up of the name (`nameError`) or close (`closeError`) undoes
// nothing of it.
struct CommitOutcome {
    std::optional<Refusal> failure;
    std::optional<std::filesystem::path> backup;
    std::error_code nameError;
    std::error_code closeError;

    const Notice& notice() const { return failure ? failure->notice : Notices::Done; }
};

// A save opened, checked, locked and read. Commit and Pause take the object,
// so that nothing is written twice or after a pause; the lock lasts till then.
class SaveRewrite {
public:
    SaveRewrite(SaveRewrite&&) noexcept = default;
    SaveRewrite& operator=(SaveRewrite&&) noexcept = default;

    // The block as read from the file, before any patch.
    const SaveBlock& block() const { return block_; }

    // Foreign, naming the first value that the options would overwrite and
    // that is not all digits, as in a save of another kind.
    std::optional<Refusal> FirstForeignField() const;

    // Every byte that Commit would change, in the order of the offsets.
    std::vector<ByteChange> Changes() const;

    // Rehearses BackUp without opening the save for writing: BackupFailed
    // where BackUp would fail for want of room, of a name or of permission.
    std::optional<Refusal> TryBackUp() const;

    // Copies the save as BackUpFile does, once it is open for writing:
    // ReadOnly or BackupFailed, either leaving no backup.
    std::optional<Refusal> BackUp();

    // Writes the block, patched in SaveBuffer, and syncs it, once the name still
    // names the file read and that still holds the block read; else Changed
    // (Unreadable where either cannot be read again), nothing written and the
    // backup removed. A failed write is WriteUndone (old block back, backup
    // removed) or WriteFailed; a failed sync NotConfirmed; a name that then
    // names another file Replaced; ReadOnly where it does not open for writing.
    CommitOutcome Commit() &&;

    // Lets the file and its lock go, keeping the block and the length it had.
    PausedRewrite Pause() &&;

private:
    friend class PausedRewrite;
    friend std::variant<SaveRewrite, Refusal>
    OpenForRewrite(const std::filesystem::path&, const RewriteOptions&, std::chrono::milliseconds);

    SaveRewrite(std::filesystem::path name, const RewriteOptions& options,
                std::chrono::milliseconds lockWait);
    // This rewrite's refusal before the write, its backup removed.
    Refusal Unmade(Refusal refusal);
    // A write that failed after `written` bytes, undone where it can be.
    Refusal WriteFailure(std::size_t written, std::error_code error);
    // Reads the block again: `changed` when it is not the block that was read
    // (a file cut shorter included), the read's refusal when it fails.
    std::optional<Refusal> ReadAgain(const Refusal& changed);

    std::filesystem::path name_;
    RewriteOptions options_;
    std::chrono::milliseconds lockWait_;
    SaveFile file_;
    SaveBlock block_{};
    bool writable_ = false;
    std::optional<std::filesystem::path> backup_;
};

// A rewrite whose file is let go while its user is asked.
class PausedRewrite {
public:
    // Opens and reads the name again, with every check: Changed when it no
    // longer names a file or holds exactly the block and length it had; else
    // the refusals of SaveFile::Open and of the read.
    std::variant<SaveRewrite, Refusal> Resume() &&;

private:
    friend class SaveRewrite;
    explicit PausedRewrite(SaveRewrite&& rewrite, std::optional<std::uintmax_t> length)
        : rewrite_(std::move(rewrite)), length_(length) {}

    SaveRewrite rewrite_;
    std::optional<std::uintmax_t> length_;
};

// Refuses in this order: NoName; with no option, without opening the file,
// NoOption for a regular file and the no-file kinds for anything else; then
// what SaveFile::Open (waiting up to `lockWait`) and the read refuse. Writes
// nothing (on Linux opens nothing for writing) and leaves SaveBuffer alone.
std::variant<SaveRewrite, Refusal>
OpenForRewrite(const std::filesystem::path& name, const RewriteOptions& options,
               std::chrono::milliseconds lockWait = SaveFile::LockWait);

// The notice of what was opened: its refusal's, or that of its commit.
Notice Committed(std::variant<SaveRewrite, Refusal> opened);

} // namespace zolt
