// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "patch_table.h"
#include "refusal.h"
#include "save_fields.h"
#include "save_file.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <variant>
#include <vector>

namespace zolt {

struct ByteChange {
    std::size_t offset;
    unsigned char before;
    unsigned char after;

    friend bool operator==(const ByteChange&, const ByteChange&) = default;
};

// One rewrite of one save: the file opened, checked, locked and its block
// read, ready to be written. Nothing is opened for writing until BackUp or
// Commit, and the lock is held until Commit, Close or the end of the object.
class SaveRewrite {
public:
    // The block as read from the file, before any patch.
    const SaveBlock& block() const { return block_; }

    // The first value that the options would overwrite and that holds no
    // digits, as in a save of another kind; nothing when every one does.
    std::optional<SaveField> FirstForeignField() const;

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

    // Opens the file for writing where BackUp did not (ReadOnly when it does
    // not open, with nothing written), then writes the block patched in
    // SaveBuffer, puts it on disk and closes the file: nothing once all of
    // that is done; WriteFailed once the write has begun and failed.
    std::optional<Refusal> Commit();

    // Closes the file and lets its lock go, as while a question about it is
    // open, keeping the block and the length it had.
    void Close();

    // Opens and reads the same name again after Close, with every check:
    // Changed when it no longer holds exactly the block and length it had,
    // or no longer names a file; else the refusals of OpenForRewrite.
    std::optional<Refusal> ReopenUnchanged();

private:
    SaveRewrite(std::filesystem::path name, const RewriteOptions& options,
                std::chrono::milliseconds lockWait);
    friend std::variant<SaveRewrite, Refusal>
    OpenForRewrite(const std::filesystem::path&, const RewriteOptions&, std::chrono::milliseconds);

    std::filesystem::path name_;
    RewriteOptions options_;
    std::chrono::milliseconds lockWait_;
    SaveFile file_;
    SaveBlock block_{};
    std::optional<std::uintmax_t> length_; // kept by Close
    bool writable_ = false;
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
