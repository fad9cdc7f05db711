// SPDX-License-Identifier: GPL-3.0-or-later
#include "rewrite/save_rewrite.h"

#include "tests/support/no_file_names.h"
#include "tests/support/save_layout.h"
#include "tests/support/temp_files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <optional>
#include <variant>

namespace zolt {
namespace {

using testing::Bytes;
using testing::Options;
using testing::PatchedByLayout;
using testing::PatternBytes;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

// A save of scenarios 15 to 25: digits at every value of the layout.
Bytes SaveWithDigits() {
    // The 100 bytes past the block give the tests a tail that must survive, and let the file
    // shrink to exactly one block without losing any of the block.
    return testing::WithLayoutDigits(PatternBytes(SaveBlockSize + 100));
}

// The same with option 3's second value holding " 1", as in a save of
// another scenario.
Bytes ForeignSave() {
    Bytes bytes = SaveWithDigits();
    // Only the first byte of the value changes; the digit at 785 stays, which makes the pair " 1".
    bytes[784] = ' ';
    return bytes;
}

// The save opened for the options; fails the test on a refusal.
SaveRewrite Opened(const std::filesystem::path& save, const RewriteOptions& options) {
    auto opened = OpenForRewrite(save, options);
    // ADD_FAILURE records the refusal but does not return, and the ASSERT macros cannot be used in
    // a function that returns a value. After a refusal the std::get below throws
    // std::bad_variant_access, which ends the test.
    if (const auto* refusal = std::get_if<Refusal>(&opened)) {
        ADD_FAILURE() << save << " refused: " << refusal->notice.text;
    }
    return std::move(std::get<SaveRewrite>(opened));
}

class SaveRewriteTest : public ::testing::Test {
protected:
    TempDir dir;
    // Must stay below dir: members are initialized in the order of their declaration, and this one
    // is built from dir.
    const std::filesystem::path save = dir / "SAVE.USG";
};

TEST_F(SaveRewriteTest, HoldsTheBlockAsReadAndWritesOnlyOnCommit) {
    const Bytes before = SaveWithDigits();
    WriteBytes(save, before);
    SaveBlock marked;
    marked.fill(0xa5);
    SaveBuffer = marked;
    {
        // This rewrite goes out of scope without a Commit, so the checks after the block show that
        // opening and closing alone change neither the file nor SaveBuffer.
        const SaveRewrite rewrite = Opened(save, Options({16}));
        EXPECT_EQ(Bytes(rewrite.block().begin(), rewrite.block().end()),
                  Bytes(before.begin(), before.begin() + SaveBlockSize));
    }
    EXPECT_EQ(ReadBytes(save), before);
    EXPECT_EQ(SaveBuffer, marked);

    SaveRewrite rewrite = Opened(save, Options({3, 16}));
    // Commit is called on an rvalue: it uses the rewrite up, and the object is not to be used
    // afterwards. A failure of std::nullopt means that the bytes were written.
    EXPECT_EQ(std::move(rewrite).Commit().failure, std::nullopt);
    const Bytes after = PatchedByLayout(before, {3, 16});
    EXPECT_EQ(ReadBytes(save), after);
    // After a successful Commit SaveBuffer holds the block as written, not as read.
    EXPECT_EQ(Bytes(SaveBuffer.begin(), SaveBuffer.end()),
              Bytes(after.begin(), after.begin() + SaveBlockSize));
}

TEST_F(SaveRewriteTest, ListsTheBytesThatWouldChangeAndWritesNothing) {
    Bytes before = PatternBytes(SaveBlockSize);
    // "62000" and the new "60000" differ only in the second digit. With the money starting at 29
    // that is offset 30, from '2' to '0', so the expected list has one entry although the option
    // writes five bytes.
    std::copy_n("62000", 5, before.begin() + 29);
    WriteBytes(save, before);
    // Zeroed so that the comparison with an empty SaveBlock below shows that listing changes does
    // not go through SaveBuffer.
    SaveBuffer.fill(0);

    const std::vector<ByteChange> expected = {{30, '2', '0'}};
    EXPECT_EQ(Opened(save, Options({16})).Changes(), expected);
    EXPECT_EQ(ReadBytes(save), before);
    EXPECT_EQ(SaveBuffer, SaveBlock{});
}

// Every refusal says its kind, finer than its notice, and the system's error
// where the system gave one.
TEST_F(SaveRewriteTest, RefusesWithTheKindOfEachRefusal) {
    WriteBytes(save, SaveWithDigits());
    const auto shortSave = dir / "SHORT.USG";
    WriteBytes(shortSave, PatternBytes(100));
    struct Case {
        std::filesystem::path name;
        RewriteOptions options;
        std::optional<RefusalKind> kind; // nothing: any
        Notice notice;
    };
    std::vector<Case> cases{
        {save, {}, RefusalKind::NoOption, Notices::NoOption},
        {shortSave, Options({1}), RefusalKind::TooSmall, Notices::TooSmall},
    };
    // Each such name is tried with and without an option. The notice is NoFile both times, but the
    // kind may differ, since the table carries a separate one for the request without options.
    for (const testing::NoFileName& noFile : testing::NoFileNames(dir)) {
        cases.push_back({noFile.name, Options({1}), noFile.kind, Notices::NoFile});
        cases.push_back({noFile.name, {}, noFile.kindWithoutOptions, Notices::NoFile});
    }
    for (const Case& expected : cases) {
        const auto opened = OpenForRewrite(expected.name, expected.options);
        const auto* refusal = std::get_if<Refusal>(&opened);
        // get_if gives null when the open succeeded, so the test must stop here before the pointer
        // is used.
        ASSERT_TRUE(refusal) << expected.name;
        EXPECT_EQ(refusal->notice, expected.notice) << expected.name;
        if (expected.kind) {
            EXPECT_EQ(refusal->kind, *expected.kind) << expected.name;
            // Only a name that cannot be looked up comes with the system's reason.
            EXPECT_EQ(bool(refusal->error), refusal->kind == RefusalKind::Missing)
                << expected.name;
        }
    }
}

TEST_F(SaveRewriteTest, BacksUpTheFileAsOpenedAndThenWrites) {
    const Bytes before = SaveWithDigits();
    WriteBytes(save, before);
    SaveRewrite rewrite = Opened(save, Options({1}));
    // TryBackUp reports whether a backup could be made but leaves no .bak behind, as the next line
    // checks; BackUp below is the call that keeps one.
    EXPECT_EQ(rewrite.TryBackUp(), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(dir / "SAVE.USG.bak"));

    EXPECT_EQ(rewrite.BackUp(), std::nullopt);
    EXPECT_EQ(ReadBytes(dir / "SAVE.USG.bak"), before);
    // Making the backup does not touch the save; the new bytes arrive only with Commit.
    EXPECT_EQ(ReadBytes(save), before);
    const CommitOutcome outcome = std::move(rewrite).Commit();
    EXPECT_EQ(outcome.failure, std::nullopt);
    // The outcome of a successful Commit names the backup that was kept.
    EXPECT_EQ(outcome.backup, dir / "SAVE.USG.bak");
    EXPECT_EQ(ReadBytes(save), PatchedByLayout(before, 1));
}

TEST_F(SaveRewriteTest, FindsTheFirstForeignValueOfTheChosenOptionsOnly) {
    WriteBytes(save, ForeignSave());
    // The refusal carries the field itself, so a caller can show which value is foreign; the
    // notice and the two members after it stay empty.
    EXPECT_EQ(Opened(save, Options({3, 16})).FirstForeignField(),
              (Refusal{RefusalKind::Foreign, {}, {}, {}, SaveField{784, " 1"}}));
    // Options 1 and 16 do not write offset 784, so the same file holds nothing foreign for them.
    EXPECT_EQ(Opened(save, Options({1, 16})).FirstForeignField(), std::nullopt);
}

// While a question is open the file is free: another rewrite can take it.
// Reopened unchanged, it is rewritten.
TEST_F(SaveRewriteTest, LetsTheFileGoWhileAskingAndRewritesItUnchanged) {
    const Bytes before = ForeignSave();
    WriteBytes(save, before);
    // Pause gives up the open file but keeps what is needed to compare the file later. The options
    // chosen here travel along, which is why Resume takes none.
    PausedRewrite paused = Opened(save, Options({3, 16})).Pause();
    {
        // Kept in its own block so that this second rewrite, and its lock, are gone before Resume
        // opens the file again.
        const auto other = OpenForRewrite(save, Options({1}), std::chrono::milliseconds(100));
        EXPECT_TRUE(std::holds_alternative<SaveRewrite>(other)) << "no lock is held";
    }
    auto resumed = std::move(paused).Resume();
    ASSERT_TRUE(std::holds_alternative<SaveRewrite>(resumed));
    // std::get on the moved variant gives an rvalue, so Commit can be called on it directly. The
    // foreign " 1" is now overwritten: resuming does not ask again.
    EXPECT_EQ(std::get<SaveRewrite>(std::move(resumed)).Commit().failure, std::nullopt);
    EXPECT_EQ(ReadBytes(save), PatchedByLayout(before, {3, 16}));
}

// Any change to the block read before the question, or to the file's length,
// makes the answer void, whether or not the options would overwrite what
// changed; so does a file that is no longer there.
TEST_F(SaveRewriteTest, AFileChangedWhileAskingIsLeftAsChanged) {
    const Bytes before = ForeignSave();
    const auto changedAt = [&](std::size_t offset, char byte) {
        // The inner lambda captures by value because offset and byte are parameters that are gone
        // when the action runs. It copies before as well, so each action starts from the same
        // original bytes.
        return [=](const std::filesystem::path& file) {
            Bytes changed = before;
            changed[offset] = static_cast<unsigned char>(byte);
            WriteBytes(file, changed);
        };
    };
    const auto resized = [&](std::size_t size) {
        return [=](const std::filesystem::path& file) {
            Bytes changed = before;
            // Cuts the tail or pads it with 'A', so a resize to SaveBlockSize or more leaves the
            // block itself equal.
            changed.resize(size, 'A');
            WriteBytes(file, changed);
        };
    };
    struct Case {
        const char* what;
        RewriteOptions options;
        std::function<void(const std::filesystem::path&)> change;
    };
    // The cases separate the two things compared. The changes by one byte keep the length, and the
    // sizes before.size() + 1 and SaveBlockSize keep the block, so each must be noticed alone.
    // Options({3}) leaves the money alone, yet a change at 29 still counts. The size of 100 would
    // be TooSmall on a first open, but here it must be reported as Changed.
    const Case cases[] = {
        {"the foreign value, to another", Options({3, 16}), changedAt(784, 'X')},
        {"the foreign value, to digits", Options({3, 16}), changedAt(784, '2')},
        {"the ticked money", Options({3, 16}), changedAt(29, '2')},
        {"the unticked money", Options({3}), changedAt(29, '2')},
        {"byte 0", Options({3}), changedAt(0, 'Z')},
        {"the last byte of the block", Options({3}), changedAt(SaveBlockSize - 1, 'Z')},
        {"the length, longer", Options({3}), resized(before.size() + 1)},
        {"the length, shorter", Options({3}), resized(SaveBlockSize)},
        {"the length, too short", Options({3}), resized(100)},
        {"removed", Options({3}),
         [](const std::filesystem::path& file) { std::filesystem::remove(file); }},
        {"moved", Options({3}),
         [&](const std::filesystem::path& file) {
             // The bytes live on under another name, but the save is looked up by its own name
             // again, so this counts as gone.
             std::filesystem::rename(file, dir / "MOVED.USG");
         }},
        {"a folder in its place", Options({3}),
         [](const std::filesystem::path& file) {
             std::filesystem::remove(file);
             // The file must be removed first, as a folder cannot be created under a name that is
             // taken.
             std::filesystem::create_directory(file);
         }},
    };
    for (const Case& expected : cases) {
        // The case before may have left a file, a folder or nothing under this name; remove_all
        // handles all three, and a missing path is no error.
        std::filesystem::remove_all(save);
        std::filesystem::remove(dir / "MOVED.USG");
        WriteBytes(save, before);
        Bytes changed;
        {
            PausedRewrite paused = Opened(save, expected.options).Pause();
            expected.change(save);
            // Read before Resume, so that the later comparison would show a write made by it. A
            // removed save or a folder has no bytes to read.
            changed = std::filesystem::is_regular_file(save) ? ReadBytes(save) : Bytes();
            const auto resumed = std::move(paused).Resume();
            const auto* refusal = std::get_if<Refusal>(&resumed);
            ASSERT_TRUE(refusal) << expected.what;
            // Whatever happened to the file, even its removal, the kind is Changed and not the one
            // that a first open would give.
            EXPECT_EQ(refusal->kind, RefusalKind::Changed) << expected.what;
            EXPECT_EQ(refusal->notice, Notices::FileChanged) << expected.what;
        }
        if (std::filesystem::is_regular_file(save)) {
            EXPECT_EQ(ReadBytes(save), changed) << expected.what;
        }
    }
}

#ifndef _WIN32
// Another program that writes into the save, or puts another file under its
// name, between the read and the write (the game saving again, an editor):
// its bytes stand, nothing is written, and this rewrite's backup goes. On
// Windows the open file lets no other program write, rename or delete it.
TEST_F(SaveRewriteTest, AChangeByAnotherProgramBeforeTheWriteIsNeverUndone) {
    const Bytes before = SaveWithDigits();
    const auto writtenAt = [&](std::size_t offset) {
        return [=](const std::filesystem::path& file) {
            Bytes changed = ReadBytes(file);
            // Flipping the lowest bit always gives another value, and a digit stays a digit: '5'
            // (0x35) becomes '4' (0x34). The change therefore cannot be noticed by a check for
            // foreign values.
            changed[offset] ^= 1;
            // Opening with in and out together does not truncate, so the bytes are written over
            // the existing file and the rewrite's open file sees them. The temporary stream is
            // closed at the end of the statement, which flushes the change before Commit runs.
            std::ofstream(file, std::ios::binary | std::ios::in | std::ios::out)
                .write(reinterpret_cast<const char*>(changed.data()), std::streamsize(changed.size()));
        };
    };
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> change;
    };
    const Case cases[] = {
        {"a byte that no option writes", writtenAt(100)},
        {"a byte that the option writes", writtenAt(438)},
        {"the last byte of the block", writtenAt(SaveBlockSize - 1)},
        {"another file renamed over it",
         [&](const std::filesystem::path& file) {
             Bytes other = before;
             other[0] = 'N';
             WriteBytes(dir / "NEW.USG", other);
             // After the rename the rewrite still has the old file open, with its old bytes.
             // Reading through that open file would show no change, so the name must be checked as
             // well.
             std::filesystem::rename(dir / "NEW.USG", file);
         }},
        {"removed", [](const std::filesystem::path& file) { std::filesystem::remove(file); }},
    };
    for (const Case& expected : cases) {
        std::filesystem::remove_all(save);
        std::filesystem::remove(dir / "SAVE.USG.bak");
        WriteBytes(save, before);
        SaveRewrite rewrite = Opened(save, Options({1}));
        // The backup is made before the change, so there is a .bak that the failing Commit has to
        // take away again.
        ASSERT_EQ(rewrite.BackUp(), std::nullopt) << expected.what;
        expected.change(save);
        const Bytes changed = std::filesystem::exists(save) ? ReadBytes(save) : Bytes();
        const CommitOutcome outcome = std::move(rewrite).Commit();
        ASSERT_TRUE(outcome.failure) << expected.what;
        EXPECT_EQ(outcome.failure->kind, RefusalKind::Changed) << expected.what;
        // A notice of its own, different from the FileChanged that Resume gives for a change made
        // during a question.
        EXPECT_EQ(outcome.failure->notice, Notices::ChangedWhileRewriting) << expected.what;
        // The outcome must not name a backup that no longer exists; the next line checks the disk
        // itself.
        EXPECT_EQ(outcome.backup, std::nullopt) << expected.what;
        EXPECT_FALSE(std::filesystem::exists(dir / "SAVE.USG.bak")) << expected.what;
        // Only the removed save leaves changed empty, and then there is no file to read.
        if (!changed.empty()) {
            EXPECT_EQ(ReadBytes(save), changed) << expected.what;
        }
    }
}
#endif

} // namespace
} // namespace zolt
