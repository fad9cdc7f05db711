// SPDX-License-Identifier: GPL-3.0-or-later
// On Windows the share modes of the opens decide what other programs may do
// to a save that a rewrite holds, and whether a rewrite may take a save that
// another program holds.
#include "rewrite/rewrite_save_file.h"
#include "tests/support/save_layout.h"
#include "rewrite/save_rewrite.h"
#include "tests/support/temp_files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <ostream>
#include <thread>
#include <utility>
#include <variant>

#include <windows.h>

namespace zolt {
namespace {

using testing::Bytes;
using testing::Options;
using testing::PatternBytes;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// A refusal to share, in the words that the system chooses for it.
bool RefusedToShare(DWORD error) {
    return error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED;
}

class HeldSaveTest : public ::testing::Test {
protected:
    HeldSaveTest() { WriteBytes(save, before); }

    TempDir dir;
    const std::filesystem::path save = dir / "SAVE.USG";
    const std::filesystem::path moved = dir / "MOVED.USG";
    const Bytes before = testing::WithLayoutDigits(PatternBytes(SaveBlockSize + 100));
};

// The three things another program could do to the file meanwhile, each
// undone where it was done.
struct OtherProgram {
    bool opensForWriting(const std::filesystem::path& file) {
        const HANDLE handle = CreateFileW(file.c_str(), GENERIC_WRITE, ShareAll, nullptr,
                                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        error = GetLastError();
        if (handle == INVALID_HANDLE_VALUE) {
            return false;
        }
        CloseHandle(handle);
        return true;
    }
    bool renames(const std::filesystem::path& file, const std::filesystem::path& to) {
        if (!MoveFileExW(file.c_str(), to.c_str(), 0)) {
            error = GetLastError();
            return false;
        }
        return MoveFileExW(to.c_str(), file.c_str(), 0);
    }
    bool deletes(const std::filesystem::path& file) {
        if (!DeleteFileW(file.c_str())) {
            error = GetLastError();
            return false;
        }
        return true;
    }

    DWORD error = 0;
};

TEST_F(HeldSaveTest, NoOtherProgramWritesRenamesOrDeletesTheSaveWhileARewriteHoldsIt) {
    OtherProgram other;
    {
        auto opened = OpenForRewrite(save, Options({1, 16}));
        ASSERT_TRUE(std::holds_alternative<SaveRewrite>(opened));
        EXPECT_FALSE(other.opensForWriting(save));
        EXPECT_TRUE(RefusedToShare(other.error)) << other.error;
        EXPECT_FALSE(other.renames(save, moved));
        EXPECT_TRUE(RefusedToShare(other.error)) << other.error;
        EXPECT_FALSE(other.deletes(save));
        EXPECT_TRUE(RefusedToShare(other.error)) << other.error;
        EXPECT_FALSE(std::filesystem::exists(moved));
    }
    EXPECT_EQ(ReadBytes(save), before);

    // Let go, the file is anyone's again.
    EXPECT_TRUE(other.opensForWriting(save)) << other.error;
    EXPECT_TRUE(other.renames(save, moved)) << other.error;
    EXPECT_EQ(ReadBytes(save), before);
    EXPECT_TRUE(other.deletes(save)) << other.error;
}

// Another program holds the save open for rights that a rewrite does not
// share, or shares less than the rewrite needs.
struct HolderCase {
    const char* name;
    DWORD rights;
    DWORD share;
};

void PrintTo(const HolderCase& holder, std::ostream* out) {
    *out << holder.name;
}

class HeldByAnotherProgram : public HeldSaveTest, public ::testing::WithParamInterface<HolderCase> {
protected:
    HANDLE Hold() {
        return CreateFileW(save.c_str(), GetParam().rights, GetParam().share, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    }
};

// It is in use, not read-only: the rewrite waits for it to be let go, then
// gives up and leaves it alone; reading it, as --show does, still works.
TEST_P(HeldByAnotherProgram, IsBusyForARewriteAndStillReadable) {
    const HANDLE holder = Hold();
    ASSERT_NE(holder, INVALID_HANDLE_VALUE) << GetLastError();
    const auto opened = OpenForRewrite(save, Options({1}), std::chrono::milliseconds(100));
    SaveBlock block{};
    const auto read = ReadSaveFile(save, block);
    CloseHandle(holder);

    const auto* refusal = std::get_if<Refusal>(&opened);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->kind, RefusalKind::Busy);
    EXPECT_EQ(refusal->notice, Notices::Busy);
    EXPECT_FALSE(read) << read->notice.text;
    EXPECT_TRUE(std::equal(block.begin(), block.end(), before.begin()));
    EXPECT_EQ(ReadBytes(save), before);
}

// The program lets go while the rewrite waits: the rewrite goes on.
TEST_P(HeldByAnotherProgram, IsTakenOnceLetGoWithinTheWait) {
    const HANDLE holder = Hold();
    ASSERT_NE(holder, INVALID_HANDLE_VALUE) << GetLastError();
    std::thread letGo([holder] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        CloseHandle(holder);
    });
    auto opened = OpenForRewrite(save, Options({1}), std::chrono::seconds(20));
    letGo.join();

    auto* rewrite = std::get_if<SaveRewrite>(&opened);
    ASSERT_TRUE(rewrite) << std::get<Refusal>(opened).notice.text;
    EXPECT_EQ(std::move(*rewrite).Commit().failure, std::nullopt);
    EXPECT_EQ(ReadBytes(save), testing::PatchedByLayout(before, 1));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Holders, HeldByAnotherProgram,
    ::testing::Values(
        HolderCase{"WriterSharingAll",       GENERIC_WRITE, ShareAll},
        HolderCase{"WriterSharingNoDelete",  GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE},
        HolderCase{"ReaderSharingNoWrites",  GENERIC_READ,  FILE_SHARE_READ},
        HolderCase{"RenamerSharingAll",      DELETE,        ShareAll}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

} // namespace
} // namespace zolt
