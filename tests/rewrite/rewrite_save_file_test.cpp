// SPDX-License-Identifier: GPL-3.0-or-later
#include "rewrite_save_file.h"

#include "chosen_options.h"
#include "temp_files.h"

#include <gtest/gtest.h>

#include <ostream>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zolt {
namespace {

using testing::Bytes;
using testing::Only;
using testing::PatternBytes;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

// Copies the UTF-8 bytes unchanged into an ordinary string, which GoogleTest can compare and print
// as text.
std::string Utf8(std::u8string_view text) {
    return std::string(text.begin(), text.end());
}

// The file as a rewrite with these options must leave it.
Bytes Patched(Bytes bytes, const RewriteOptions& options) {
    // Uses PatchSaveBlock itself, so tests built on this check the handling of the file and not
    // which digits are written. The input must hold at least SaveBlockSize bytes, as copy_n does
    // not check; bytes after the block are returned as they came.
    SaveBlock block;
    std::copy_n(bytes.begin(), SaveBlockSize, block.begin());
    PatchSaveBlock(block, options);
    std::copy(block.begin(), block.end(), bytes.begin());
    return bytes;
}

// GoogleTest builds a new fixture for each test, so no test sees another's files.
class RewriteSaveFileTest : public ::testing::Test {
protected:
    TempDir dir;
};

TEST_F(RewriteSaveFileTest, RewritesTheMoneyInAFileOfExactlyOneBlock) {
    const auto save = dir / "SAVE01.USG";
    Bytes before = PatternBytes(SaveBlockSize);
    // Known digits and a literal expectation keep this test independent of PatchSaveBlock: "12345"
    // at 29 must become "60000".
    std::copy_n("12345", 5, before.begin() + 29);
    WriteBytes(save, before);

    EXPECT_EQ(RewriteSaveFile(save, Only(16)), Notices::Done);

    Bytes expected = before;
    std::copy_n("60000", 5, expected.begin() + 29);
    EXPECT_EQ(ReadBytes(save), expected);
}

TEST_F(RewriteSaveFileTest, KeepsTheLengthAndEveryByteAfterTheBlock) {
    const auto save = dir / "LONG.USG";
    // The 5000 bytes past the block show that the file is neither cut to the block's length nor
    // changed behind it.
    const Bytes before = PatternBytes(SaveBlockSize + 5000, 3);
    WriteBytes(save, before);
    const RewriteOptions options = Only(1) | Only(15) | Only(16);

    EXPECT_EQ(RewriteSaveFile(save, options), Notices::Done);
    EXPECT_EQ(ReadBytes(save), Patched(before, options));
}

TEST_F(RewriteSaveFileTest, RepeatingARequestChangesNothingMore) {
    const auto save = dir / "SAVE.USG";
    WriteBytes(save, PatternBytes(SaveBlockSize));
    const RewriteOptions options = Only(2) | Only(9);

    ASSERT_EQ(RewriteSaveFile(save, options), Notices::Done);
    // The second run is compared with the file after the first, not with the original.
    const Bytes once = ReadBytes(save);
    EXPECT_EQ(RewriteSaveFile(save, options), Notices::Done);
    EXPECT_EQ(ReadBytes(save), once);
}

// SaveBuffer is shared by all rewrites in the process. The files start from different patterns and
// get different options, so bytes or choices carried over from the first would show in the second.
TEST_F(RewriteSaveFileTest, NothingOfOneFileReachesTheNext) {
    const auto first = dir / "A.USG";
    const auto second = dir / "B.USG";
    const Bytes secondBefore = PatternBytes(SaveBlockSize, 9);
    WriteBytes(first, PatternBytes(SaveBlockSize, 2));
    WriteBytes(second, secondBefore);

    ASSERT_EQ(RewriteSaveFile(first, Only(5)), Notices::Done);
    ASSERT_EQ(RewriteSaveFile(second, Only(6)), Notices::Done);
    EXPECT_EQ(ReadBytes(second), Patched(secondBefore, Only(6)));
}

TEST_F(RewriteSaveFileTest, TakesNamesWithJapaneseCharactersAndSpaces) {
    const auto save = dir.path() / std::filesystem::path(u8"セーブ データ 1.USG");
    const Bytes before = PatternBytes(SaveBlockSize);
    // The save is the only entry in the folder, so the first one listed is it.
    WriteBytes(save, before);
    // The name on disk is the one meant, not one garbled on the way.
    const auto listed = std::filesystem::directory_iterator(dir.path())->path().filename();
    EXPECT_EQ(Utf8(listed.u8string()), Utf8(u8"セーブ データ 1.USG"));

    EXPECT_EQ(RewriteSaveFile(save, Only(3)), Notices::Done);
    EXPECT_EQ(ReadBytes(save), Patched(before, Only(3)));
}

TEST_F(RewriteSaveFileTest, FollowsSymbolicLinks) {
#ifdef _WIN32
    GTEST_SKIP() << "links need rights that a Windows user may not have";
#endif
    const auto save = dir / "SAVE.USG";
    const Bytes before = PatternBytes(SaveBlockSize);
    WriteBytes(save, before);
    const auto link = dir / "link.USG";
    std::filesystem::create_symlink(save, link);

    EXPECT_EQ(RewriteSaveFile(link, Only(16)), Notices::Done);
    // Read through the target's own name: had the rewrite replaced the link with a new file, the
    // target would still hold its old bytes.
    EXPECT_EQ(ReadBytes(save), Patched(before, Only(16)));
}

struct Refusal {
    const char* name;
    std::size_t fileSize; // of the save made for the case, if any
    RewriteOptions options;
    Notice notice;
};

void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << refusal.name << ": " << refusal.fileSize << " bytes, options " << refusal.options
         << ", notice " << refusal.notice.text;
}

// WithParamInterface adds the parameter without a second ::testing::Test base, which TestWithParam
// would bring in beside the one from the fixture.
class RefusedRequest : public RewriteSaveFileTest, public ::testing::WithParamInterface<Refusal> {};

// A refused request must leave the file and SaveBuffer exactly as they were.
TEST_P(RefusedRequest, LeavesFileAndBufferAlone) {
    const Refusal& refusal = GetParam();
    const auto save = dir / "SAVE.USG";
    const Bytes before = PatternBytes(refusal.fileSize, 5);
    WriteBytes(save, before);
    // The buffer gets a filler that the test can recognise afterwards, whatever earlier tests left
    // in it.
    SaveBlock marked;
    marked.fill(0xa5);
    SaveBuffer = marked;

    EXPECT_EQ(RewriteSaveFile(save, refusal.options), refusal.notice);
    EXPECT_EQ(ReadBytes(save), before);
    // The buffer is compared only when no option is chosen; for files that are too small, the
    // notice and the file are what is checked.
    if (refusal.notice == Notices::NoOption) {
        EXPECT_EQ(SaveBuffer, marked);
    }
}

// The NoOption file has full size, so that only the empty choice can refuse it. The other sizes
// run from empty to one byte short of a block, the largest that must still be refused.
INSTANTIATE_TEST_SUITE_P(
    Files, RefusedRequest,
    ::testing::Values(Refusal{"NoOption", SaveBlockSize, {}, Notices::NoOption},
                      Refusal{"Empty", 0, Only(16), Notices::TooSmall},
                      Refusal{"OneByte", 1, Only(1), Notices::TooSmall},
                      Refusal{"OneByteShort", SaveBlockSize - 1, RewriteOptions{}.set(),
                              Notices::TooSmall}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RewriteSaveFileTest, RefusesWhatIsNoFileBeforeLookingAtTheOptions) {
#ifdef _WIN32
    const std::filesystem::path device = "NUL";
    const std::filesystem::path fifo = "CON";
#else
    // A device that yields zeros without end would pass a check that merely tries to read a whole
    // block.
    const std::filesystem::path device = "/dev/zero";
    const auto fifo = dir / "FIFO.USG";
    // Opening a FIFO for reading normally blocks until a writer comes, and none does here, so a
    // rewrite that opened it that way would hang the test.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
#endif
    const std::filesystem::path names[] = {"", dir / "MISSING.USG", dir.path(), fifo, device};
    for (const auto& name : names) {
        EXPECT_EQ(RewriteSaveFile(name, Only(16)), Notices::NoFile) << name;
        // With no option chosen either, two refusals apply; the one about the file must win.
        EXPECT_EQ(RewriteSaveFile(name, {}), Notices::NoFile) << name;
    }
}

TEST_F(RewriteSaveFileTest, AHookSeesTheBlockAsReadAndItsRefusalWritesNothing) {
    const auto save = dir / "SAVE.USG";
    const Bytes before = PatternBytes(SaveBlockSize + 10);
    WriteBytes(save, before);
    Bytes seen;
    // A hook that returns a notice stops the rewrite, and RewriteSaveFile passes that notice on.
    // The block is copied out because it is checked after the call.
    const BeforeWrite refuse = [&](const SaveBlock& block, SaveFile& file) {
        seen.assign(block.begin(), block.end());
        EXPECT_TRUE(file.stream());
        return std::optional(Notices::BackupFailed);
    };

    EXPECT_EQ(RewriteSaveFile(save, Only(16), refuse), Notices::BackupFailed);
    // The block must still be unpatched when the hook runs, since a backup made there is meant to
    // hold the old content.
    EXPECT_EQ(seen, Bytes(before.begin(), before.begin() + SaveBlockSize));
    EXPECT_EQ(ReadBytes(save), before);

    // An empty optional lets the write go on.
    const BeforeWrite allow = [](const SaveBlock&, SaveFile&) { return std::optional<Notice>(); };
    EXPECT_EQ(RewriteSaveFile(save, Only(16), allow), Notices::Done);
    EXPECT_EQ(ReadBytes(save), Patched(before, Only(16)));
}

// Another rewrite holds the file: this one waits a few seconds, then gives up
// and leaves the file alone.
// Holds a lock on the file as another rewrite would, while it lives.
class LockHolder {
public:
    // A shared lock is enough to keep out a rewrite that needs the file for itself. The result is
    // stored because GoogleTest's ASSERT macros cannot be used in a constructor.
    explicit LockHolder(const std::filesystem::path& file) {
#ifdef _WIN32
        // Sharing for reading and writing lets the rewrite open the file, so that the lock is what
        // stops it and not the open.
        handle_ = CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, 0, nullptr);
        OVERLAPPED start{};
        // Flags of 0 ask for a shared lock, and the zeroed OVERLAPPED places it at offset 0, over
        // the block's bytes.
        locked_ = LockFileEx(handle_, 0, 0, DWORD(SaveBlockSize), 0, &start);
#else
        descriptor_ = ::open(file.c_str(), O_RDONLY);
        // flock ties the lock to this open of the file, so it conflicts with another open even
        // within the same process.
        locked_ = flock(descriptor_, LOCK_SH) == 0;
#endif
    }
    // Closing the file releases the lock, so no separate unlock is needed.
    ~LockHolder() {
#ifdef _WIN32
        CloseHandle(handle_);
#else
        ::close(descriptor_);
#endif
    }
    bool locked() const {
        return locked_;
    }

private:
#ifdef _WIN32
    HANDLE handle_;
#else
    int descriptor_;
#endif
    bool locked_;
};

TEST_F(RewriteSaveFileTest, RefusesAFileThatStaysLockedByAnotherRewrite) {
    const auto save = dir / "SAVE.USG";
    const Bytes before = PatternBytes(SaveBlockSize);
    WriteBytes(save, before);
    {
        // The inner scope ends the lock before the last call, which must then succeed on the same
        // file.
        const LockHolder holder(save);
        ASSERT_TRUE(holder.locked());
        EXPECT_EQ(RewriteSaveFile(save, Only(1)), Notices::Busy);
        EXPECT_EQ(PreviewSaveFile(save, Only(1)).refusal, Notices::Busy);
    }
    EXPECT_EQ(ReadBytes(save), before);
    EXPECT_EQ(RewriteSaveFile(save, Only(1)), Notices::Done);
}

TEST(PreviewSaveFile, ListsTheBytesThatWouldChangeAndWritesNothing) {
    TempDir dir;
    const auto save = dir / "SAVE.USG";
    Bytes before = PatternBytes(SaveBlockSize);
    // "62000" differs from the "60000" to be written only in its second digit, so offset 30 is the
    // one change: bytes that already hold their digit are not listed.
    std::copy_n("62000", 5, before.begin() + 29);
    WriteBytes(save, before);
    SaveBuffer.fill(0);

    const RewritePreview preview = PreviewSaveFile(save, Only(16));
    EXPECT_FALSE(preview.refusal);
    const std::vector<ByteChange> expected = {{30, '2', '0'}};
    EXPECT_EQ(preview.changes, expected);
    EXPECT_EQ(ReadBytes(save), before);
    // The buffer was zeroed before the call and must still be zero, so a preview may not load the
    // save into it.
    EXPECT_EQ(SaveBuffer, SaveBlock{});
}

TEST(PreviewSaveFile, RefusesLikeTheRewrite) {
    TempDir dir;
    const auto save = dir / "SHORT.USG";
    WriteBytes(save, PatternBytes(100));
    EXPECT_EQ(PreviewSaveFile(save, Only(1)).refusal, Notices::TooSmall);
    // The file is too small as well, so this also fixes the order: an empty choice is reported
    // before the size.
    EXPECT_EQ(PreviewSaveFile(save, {}).refusal, Notices::NoOption);
    EXPECT_EQ(PreviewSaveFile(dir / "NONE.USG", Only(1)).refusal, Notices::NoFile);
}

} // namespace
} // namespace zolt
