// SPDX-License-Identifier: GPL-3.0-or-later
#include "rewrite/rewrite_save_file.h"

#include "tests/support/no_file_names.h"
#include "tests/support/save_layout.h"
#include "rewrite/save_rewrite.h"
#include "tests/support/temp_files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <variant>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace zolt {
namespace {

using testing::Bytes;
using testing::Options;
using testing::PatchedByLayout;
using testing::PatternBytes;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

// Copies the char8_t units one by one into a plain string, bytes unchanged, so that names can be
// compared and printed on failure as ordinary strings.
std::string Utf8(std::u8string_view text) {
    return std::string(text.begin(), text.end());
}

// GoogleTest builds a new fixture object for each test, so each test works in its own TempDir and
// no save is left over from the one before.
class RewriteSaveFileTest : public ::testing::Test {
protected:
    TempDir dir;
};

TEST_F(RewriteSaveFileTest, RewritesTheMoneyInAFileOfExactlyOneBlock) {
    const auto save = dir / "SAVE01.USG";
    Bytes before = PatternBytes(SaveBlockSize);
    // The money is five ASCII digits at offsets 29 to 33. The expected bytes are spelled out here
    // rather than taken from PatchedByLayout, so this test does not depend on the layout helper
    // being right.
    std::copy_n("12345", 5, before.begin() + 29);
    WriteBytes(save, before);

    // Options takes option numbers counted from 1, while the bits of RewriteOptions count from 0:
    // Options({16}) sets bit 15, the money.
    EXPECT_EQ(RewriteSaveFile(save, Options({16})), Notices::Done);

    Bytes expected = before;
    std::copy_n("60000", 5, expected.begin() + 29);
    EXPECT_EQ(ReadBytes(save), expected);
}

TEST_F(RewriteSaveFileTest, KeepsTheLengthAndEveryByteAfterTheBlock) {
    const auto save = dir / "LONG.USG";
    // The 5000 bytes past the block belong to no option. PatchedByLayout starts from the whole
    // file, so a cut, padded or altered tail fails the comparison.
    const Bytes before = PatternBytes(SaveBlockSize + 5000, 3);
    WriteBytes(save, before);
    EXPECT_EQ(RewriteSaveFile(save, Options({1, 15, 16})), Notices::Done);
    EXPECT_EQ(ReadBytes(save), PatchedByLayout(before, {1, 15, 16}));
}

TEST_F(RewriteSaveFileTest, RepeatingARequestChangesNothingMore) {
    const auto save = dir / "SAVE.USG";
    WriteBytes(save, PatternBytes(SaveBlockSize));
    const RewriteOptions options = Options({2, 9});

    // An ASSERT, because the bytes read next are the baseline for the second run and mean nothing
    // if the first run was refused.
    ASSERT_EQ(RewriteSaveFile(save, options), Notices::Done);
    const Bytes once = ReadBytes(save);
    EXPECT_EQ(RewriteSaveFile(save, options), Notices::Done);
    EXPECT_EQ(ReadBytes(save), once);
}

// SaveBuffer is shared by all rewrites in the process. The second file gets another pattern and
// another option than the first, so bytes carried over from the first block, or a repeated option
// 5, would show in the last comparison.
TEST_F(RewriteSaveFileTest, NothingOfOneFileReachesTheNext) {
    const auto first = dir / "A.USG";
    const auto second = dir / "B.USG";
    const Bytes secondBefore = PatternBytes(SaveBlockSize, 9);
    WriteBytes(first, PatternBytes(SaveBlockSize, 2));
    WriteBytes(second, secondBefore);

    ASSERT_EQ(RewriteSaveFile(first, Options({5})), Notices::Done);
    ASSERT_EQ(RewriteSaveFile(second, Options({6})), Notices::Done);
    EXPECT_EQ(ReadBytes(second), PatchedByLayout(secondBefore, 6));
}

TEST_F(RewriteSaveFileTest, TakesNamesWithJapaneseCharactersAndSpaces) {
    // The u8 literal makes the path convert from UTF-8 whatever the narrow encoding of the
    // platform is; a plain literal would depend on it on Windows.
    const auto save = dir.path() / std::filesystem::path(u8"セーブ データ 1.USG");
    const Bytes before = PatternBytes(SaveBlockSize);
    WriteBytes(save, before);
    // The name on disk is the one meant, not one garbled on the way.
    const auto listed = std::filesystem::directory_iterator(dir.path())->path().filename();
    // The first entry listed is taken to be the save, so nothing else may be put into this folder
    // before this point.
    EXPECT_EQ(Utf8(listed.u8string()), Utf8(u8"セーブ データ 1.USG"));

    EXPECT_EQ(RewriteSaveFile(save, Options({3})), Notices::Done);
    EXPECT_EQ(ReadBytes(save), PatchedByLayout(before, 3));
}

TEST_F(RewriteSaveFileTest, FollowsSymbolicLinks) {
#ifdef _WIN32
    // The skip returns from the test body at run time; the lines below are still compiled on
    // Windows and must stay valid there.
    GTEST_SKIP() << "links need rights that a Windows user may not have";
#endif
    const auto save = dir / "SAVE.USG";
    const Bytes before = PatternBytes(SaveBlockSize);
    WriteBytes(save, before);
    const auto link = dir / "link.USG";
    // The target comes first, then the link's name.
    std::filesystem::create_symlink(save, link);

    EXPECT_EQ(RewriteSaveFile(link, Options({16})), Notices::Done);
    // Read through the target's own name: a rewrite that replaced the link by a new file would
    // leave these bytes as they were and fail here.
    EXPECT_EQ(ReadBytes(save), PatchedByLayout(before, 16));
}

// One row of the table of refusals below. The name becomes part of the test's name, so it may hold
// only letters and digits.
struct RefusedCase {
    const char* name;
    std::size_t fileSize; // of the save made for the case, if any
    RewriteOptions options;
    Notice notice;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RefusedCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const RefusedCase& refusal, std::ostream* out) {
    *out << refusal.name << ": " << refusal.fileSize << " bytes, options " << refusal.options
         << ", notice " << refusal.notice.text;
}

// Joins the fixture's folder with GetParam, which TEST_P needs.
class RefusedRequest : public RewriteSaveFileTest,
                       public ::testing::WithParamInterface<RefusedCase> {};

// A refused request must leave the file and SaveBuffer exactly as they were,
// even one refused once it has read what there was to read.
TEST_P(RefusedRequest, LeavesFileAndBufferAlone) {
    const RefusedCase& refusal = GetParam();
    const auto save = dir / "SAVE.USG";
    const Bytes before = PatternBytes(refusal.fileSize, 5);
    WriteBytes(save, before);
    SaveBlock marked;
    marked.fill(0xa5);
    // A known filling that differs from the save's pattern, so that even a partial read into
    // SaveBuffer would be noticed afterwards.
    SaveBuffer = marked;

    EXPECT_EQ(RewriteSaveFile(save, refusal.options), refusal.notice);
    EXPECT_EQ(ReadBytes(save), before);
    EXPECT_EQ(SaveBuffer, marked);
}

// NoOption uses a file of full size, so that only the empty options can be the reason.
// OneByteShort is the upper edge of TooSmall: SaveBlockSize - 1 bytes are refused even with all
// options set, while a file of exactly SaveBlockSize is rewritten in the first test.
INSTANTIATE_TEST_SUITE_P(
    Files, RefusedRequest,
    ::testing::Values(RefusedCase{"NoOption", SaveBlockSize, {}, Notices::NoOption},
                      RefusedCase{"Empty", 0, Options({16}), Notices::TooSmall},
                      RefusedCase{"OneByte", 1, Options({1}), Notices::TooSmall},
                      RefusedCase{"OneByteShort", SaveBlockSize - 1, RewriteOptions{}.set(),
                                  Notices::TooSmall}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RewriteSaveFileTest, RefusesWhatIsNoFileBeforeLookingAtTheOptions) {
    for (const testing::NoFileName& noFile : testing::NoFileNames(dir)) {
        EXPECT_EQ(RewriteSaveFile(noFile.name, Options({16})), Notices::NoFile) << noFile.name;
        // With no option chosen NoOption would fit as well; getting NoFile shows that the name is
        // checked first.
        EXPECT_EQ(RewriteSaveFile(noFile.name, {}), Notices::NoFile) << noFile.name;
    }
}

// Holds a lock on the file as another rewrite would, while it lives.
class LockHolder {
public:
    // If the open fails, locking its invalid handle or descriptor fails too, so locked() covers
    // both steps and the test must check it first.
    explicit LockHolder(const std::filesystem::path& file) {
#ifdef _WIN32
        // Sharing reads and writes lets the rewrite open the file, so that it is stopped by the
        // lock and not by the open.
        handle_ = CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, 0, nullptr);
        OVERLAPPED start{};
        // The flags of 0 ask for a shared lock, and the zeroed OVERLAPPED starts it at offset 0,
        // so it covers exactly the block.
        locked_ = LockFileEx(handle_, 0, 0, DWORD(SaveBlockSize), 0, &start);
#else
        descriptor_ = ::open(file.c_str(), O_RDONLY);
        // A flock lock belongs to the open file description, not to the process. That is why a
        // second open in this same process runs into it; a classic fcntl record lock would not
        // conflict here.
        locked_ = flock(descriptor_, LOCK_SH) == 0;
#endif
    }
    ~LockHolder() {
#ifdef _WIN32
        // Closing the file releases the lock, so the end of the holder's scope frees the save.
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

// Another rewrite holds the file: this one waits, then gives up and leaves the
// file alone. The wait is shortened here; a rewrite's five seconds take the
// same way.
TEST_F(RewriteSaveFileTest, RefusesAFileThatStaysLockedByAnotherRewrite) {
    const auto save = dir / "SAVE.USG";
    const Bytes before = PatternBytes(SaveBlockSize);
    WriteBytes(save, before);
    {
        const LockHolder holder(save);
        ASSERT_TRUE(holder.locked());
        // Opened directly instead of through RewriteSaveFile, because only this call takes the
        // time to wait.
        const auto opened = OpenForRewrite(save, Options({1}), std::chrono::milliseconds(100));
        const auto* refusal = std::get_if<Refusal>(&opened);
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->kind, RefusalKind::Busy);
        EXPECT_EQ(refusal->notice, Notices::Busy);
    }
    EXPECT_EQ(ReadBytes(save), before);
    // The same request succeeds once the holder is gone, so the lock alone caused the refusal.
    EXPECT_EQ(RewriteSaveFile(save, Options({1})), Notices::Done);
}

} // namespace
} // namespace zolt
