// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rewrite/refusal.h"
#include "rewrite/save_block.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

namespace zolt {

enum class SaveAccess { Read, Update };

// The refusal of a name that names no regular file, by its type; `error`
// is kept only for Missing, where it says why the look-up failed.
Refusal NotAFile(std::filesystem::file_type type, std::error_code error);

// The refusal of a name that would not open even to be looked at: a regular
// file all the same (behind a folder without search permission, say) is
// Unreadable, anything else as NotAFile.
Refusal LookUpFailed(const std::filesystem::path& name, std::error_code error);

// One save file, looked up once by name and then used only through what that
// gave, so that the name cannot be swapped between the checks and the write.
class SaveFile {
public:
    // How long Open waits for another rewrite of the same file to finish.
    static constexpr std::chrono::seconds LockWait{5};

    SaveFile() = default;

    // Opens a regular file (links followed) and takes its lock, exclusive for
    // Update. The name is looked at before anything opens it for I/O, so that
    // a FIFO or a device is left alone. On Linux writability is asked, not
    // tried, since an open for writing makes an overlay file system copy the
    // file up and watchers see a write; Windows opens for update at once.
    // ReadOnly where it may not be written; Busy once `lockWait` has passed;
    // LockRefused where the file system has no locks (a network file system
    // without its lock service).
    std::optional<Refusal> Open(const std::filesystem::path& name, SaveAccess access,
                                std::chrono::milliseconds lockWait = LockWait);

    // Reads bytes 0 to 3013, and not a byte more; TooSmall when the file is
    // shorter.
    std::optional<Refusal> ReadBlock(SaveBlock& block);

    // Opens the same file for writing where Open did not (on Linux), writing
    // nothing: ReadOnly when the system refuses, as for a running program or
    // in a sandbox that refuses writes at open although it said writable.
    std::optional<Refusal> OpenForWriting();

    // Whether the name still names this open file: another program may have
    // renamed another file over it, or removed it (then `same` is false and
    // `error` empty). `error` when the look-up fails for another reason.
    struct NameCheck {
        bool same;
        std::error_code error;
    };
    NameCheck NamedBy(const std::filesystem::path& name) const;

    // Writes the block over bytes 0 to 3013; on failure `written` says how
    // many bytes reached the file all the same.
    std::error_code WriteBlock(const SaveBlock& block, std::size_t& written);

    // Puts what was written on disk.
    std::error_code Sync();

    // The open file's length now; nothing when the system cannot say.
    std::optional<std::uintmax_t> Length() const;

    // Closes the file, which releases its lock.
    std::error_code Close();

    // The open stream, unbuffered; positioned anywhere.
    std::FILE* stream() const { return stream_.get(); }

    // What this system keeps of the open file beside its stream
    // (rewrite/save_file_linux.h, rewrite/save_file_windows.cpp).
    struct SystemState;
    const SystemState& system() const { return *system_; }

private:
    struct StreamCloser {
        void operator()(std::FILE* stream) const { std::fclose(stream); }
    };
    struct SystemStateDeleter {
        void operator()(SystemState* state) const;
    };
    std::unique_ptr<std::FILE, StreamCloser> stream_;
    std::unique_ptr<SystemState, SystemStateDeleter> system_;
};

} // namespace zolt
