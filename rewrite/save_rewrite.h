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

// What a commit did: nothing failed, or the refusal that says what the file
// now holds; `backup` names the backup made for it, which stays. Once the
// block is on disk, a name that could not be looked up again (`nameError`)
// or a close that failed (`closeError`) undoes nothing of it.
struct CommitOutcome {
    std::optional<Refusal> failure;
    std::optional<std::filesystem::path> backup;
    std::error_code nameError;
    std::error_code closeError;

    const Notice& notice() const { return failure ? failure->notice : Notices::Done; }
};

// One rewrite of one save: the file opened, checked, locked and its block
// read, ready to be written. The lock is held until Commit or Pause, which
// take the object, so that nothing is written twice or after a pause.
class SaveRewrite {
public:
    SaveRewrite(SaveRewrite&&) noexcept = default;
    SaveRewrite& operator=(SaveRewrite&&) noexcept = default;

    // The block as read from the file, before any patch.
    const SaveBlock& block() const { return block_; }

    // Foreign, naming the first value that the options would overwrite and
    // that holds no digits, as in a save of another kind; nothing when every
    // one does.
    std::optional<Refusal> FirstForeignField() const;

    // Every byte that Commit would change, in the order of the offsets.
    std::vector<ByteChange> Changes() const;

    // Makes the copy that BackUp would make and discards it, opening nothing
    // for writing: BackupFailed where BackUp would fail for want of room, of
    // a name or of permission in the folder.
    std::optional<Refusal> TryBackUp() const;

    // Opens the file for writing, then copies it to FILE.bak (or the first
    // free FILE.bak.N), writing nothing into it: ReadOnly when the file does
    // not open for writing, BackupFailed when the copy cannot be made, in
    // either case with no backup left.
    std::optional<Refusal> BackUp();

    // Writes the block patched in SaveBuffer over the file, once the name
    // still names the file read and the file still holds the block read
    // (else Changed, nothing written and this rewrite's backup removed; the
    // system's refusal when the name cannot be looked up), and
    // puts it on disk. A write that fails part-way puts the old block back
    // (WriteUndone), or says it could not (WriteFailed); a failed sync is
    // NotConfirmed; a name that names another file once all is written is
    // Replaced. ReadOnly where the file does not open for writing.
    CommitOutcome Commit() &&;

    // Lets the file and its lock go, as while a question about it is open,
    // keeping the block and the length it had.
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

    std::filesystem::path name_;
    RewriteOptions options_;
    std::chrono::milliseconds lockWait_;
    SaveFile file_;
    SaveBlock block_{};
    bool writable_ = false;
    std::optional<std::filesystem::path> backup_;
};

// A rewrite whose file is let go while its user is asked, holding what it
// read.
class PausedRewrite {
public:
    // Opens and reads the same name again, with every check: Changed when it
    // no longer holds exactly the block and length it had, or no longer names
    // a file; else the refusals of OpenForRewrite.
    std::variant<SaveRewrite, Refusal> Resume() &&;

private:
    friend class SaveRewrite;
    explicit PausedRewrite(SaveRewrite&& rewrite, std::optional<std::uintmax_t> length)
        : rewrite_(std::move(rewrite)), length_(length) {}

    SaveRewrite rewrite_;
    std::optional<std::uintmax_t> length_;
};

// Checks the request and opens the named file for it, in the order of their
// notices: NoName for an empty name; with no option, NoOption for a regular
// file and the no-file kinds for anything else, without opening it; then the
// refusals of SaveFile::Open (waiting up to `lockWait` for the lock) and of
// the read. Opens nothing for writing and leaves SaveBuffer alone.
std::variant<SaveRewrite, Refusal>
OpenForRewrite(const std::filesystem::path& name, const RewriteOptions& options,
               std::chrono::milliseconds lockWait = SaveFile::LockWait);

} // namespace zolt
