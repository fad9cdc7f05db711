// SPDX-License-Identifier: GPL-3.0-or-later
#include "rewrite/backup_file.h"

#include "tests/support/temp_files.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#endif

namespace zolt {

// A failure as its reason and the names it left, where a check shows it.
void PrintTo(const BackupFailure& failure, std::ostream* out) {
    *out << failure.error.category().name() << " " << failure.error.value() << " ("
         << failure.error.message() << ")";
    for (const auto& leftover : failure.leftovers) {
        *out << ", left " << leftover;
    }
}

namespace {

using testing::PatternBytes;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

// The backup's name, or nothing when the backup failed, which is said.
std::optional<std::filesystem::path>
NameOf(const std::variant<std::filesystem::path, BackupFailure>& backup) {
    // ADD_FAILURE records the failure but does not end the test, so the caller still gets a value:
    // nullopt, which equals no expected path.
    if (const auto* failure = std::get_if<BackupFailure>(&backup)) {
        ADD_FAILURE() << "no backup: " << failure->error.message();
        return std::nullopt;
    }
    return std::get<std::filesystem::path>(backup);
}

std::optional<std::filesystem::path> BackUp(const std::filesystem::path& file) {
    SaveFile save;
    // Open returns an error, so a true result means that the save did not open.
    if (save.Open(file, SaveAccess::Update)) {
        ADD_FAILURE() << "cannot open " << file;
        return std::nullopt;
    }
    return NameOf(BackUpFile(file, save));
}

// Lists every entry directly in the folder, so a forgotten temporary copy shows up too. The order
// of a directory_iterator is unspecified, hence the sort before names are compared.
std::vector<std::string> Names(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(BackUpFile, CopiesToTheFirstFreeNameAndReplacesNothing) {
    TempDir dir;
    const auto save = dir / "SAVE.USG";
    const auto content = PatternBytes(70000); // more than one chunk of the copy
    WriteBytes(save, content);
    // Differs from the save in length, 10 bytes against 70000, so that overwriting it could not go
    // unnoticed.
    const auto older = PatternBytes(10, 4);
    WriteBytes(dir / "SAVE.USG.bak.1", older);

    // The first backup takes the plain .bak although .bak.1 exists. The second finds both taken
    // and goes on to .bak.2.
    EXPECT_EQ(BackUp(save), dir / "SAVE.USG.bak");
    EXPECT_EQ(BackUp(save), dir / "SAVE.USG.bak.2");
    EXPECT_EQ(ReadBytes(dir / "SAVE.USG.bak"), content);
    EXPECT_EQ(ReadBytes(dir / "SAVE.USG.bak.2"), content);
    EXPECT_EQ(ReadBytes(dir / "SAVE.USG.bak.1"), older);
    // No temporary copy is left beside them.
    EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"SAVE.USG", "SAVE.USG.bak",
                                                           "SAVE.USG.bak.1", "SAVE.USG.bak.2"}));
}

// The copy's temporary name, where it needs one, fits wherever the backup's
// name does: up to a save's name of 251 characters, whose FILE.bak has the
// 255 that file systems commonly take.
TEST(BackUpFile, BacksUpASaveWhoseBackupNameJustFits) {
    for (const std::size_t length : {243, 244, 251}) {
        // A new folder for each length, so that Names sees only this round's files.
        TempDir dir;
        // For 251 this is 247 times L and ".USG"; with ".bak" added the backup's name has 255
        // characters.
        const std::string name = std::string(length - 4, 'L') + ".USG";
        const auto save = dir / name;
        const auto content = PatternBytes(SaveBlockSize);
        WriteBytes(save, content);
        SaveFile open;
        ASSERT_FALSE(open.Open(save, SaveAccess::Update)) << "a name of " << length;

        // The trial run comes first on purpose: if it left FILE.bak behind, the real backup would
        // have to take another name and the next check would fail.
        EXPECT_EQ(CanBackUpFile(save, open), std::nullopt) << "a name of " << length;
        ASSERT_EQ(NameOf(BackUpFile(save, open)), dir / (name + ".bak")) << "a name of " << length;
        EXPECT_EQ(ReadBytes(dir / (name + ".bak")), content) << "a name of " << length;
        EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{name, name + ".bak"}))
            << "a name of " << length;
    }
}

// GTEST_SKIP returns from the test, so on Windows the rest is compiled but not run.
TEST(BackUpFile, KeepsThePermissionBitsOfTheSave) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows files have no permission bits";
#endif
    TempDir dir;
    // The modes are octal, but to_string writes decimal: 0600 gives SAVE384.USG. The names only
    // need to differ.
    for (const auto mode : {0600, 0640, 0664}) {
        const auto save = dir / ("SAVE" + std::to_string(mode) + ".USG");
        WriteBytes(save, PatternBytes(SaveBlockSize));
        // Set explicitly, because the mode a new file gets is cut by the umask. The same holds for
        // the copy: under a umask of 022, creating it with 0664 would yield just 0644.
        std::filesystem::permissions(save, std::filesystem::perms(mode));
        const auto copy = BackUp(save);
        ASSERT_TRUE(copy);
        EXPECT_EQ(std::filesystem::status(*copy).permissions(), std::filesystem::perms(mode))
            << "mode " << std::oct << mode;
    }
}

TEST(BackUpFile, KeepsTheTimesAndTheReadOnlyStateOfTheSave) {
    using std::filesystem::perm_options;
    using std::filesystem::perms;
    TempDir dir;
    const auto save = dir / "SAVE.USG";
    WriteBytes(save, PatternBytes(SaveBlockSize));
    // 400 days back, so that a copy stamped with the time of its making cannot pass for one that
    // kept the save's time.
    const auto written = std::filesystem::last_write_time(save) - std::chrono::hours(24 * 400);
    std::filesystem::last_write_time(save, written);
    for (const bool readOnly : {false, true}) {
        // Taking away the owner's write bit is also how the standard library sets the read-only
        // attribute on Windows. It leaves the last write time alone, so the same value is expected
        // in both rounds.
        std::filesystem::permissions(save, perms::owner_write,
                                     readOnly ? perm_options::remove : perm_options::add);
        SaveFile open; // for reading: a read-only save does not open for update
        ASSERT_FALSE(open.Open(save, SaveAccess::Read));
        // The first round's copy stays in the folder, so the second round's backup goes to the
        // next free name; the checks use the returned path.
        const auto copy = NameOf(BackUpFile(save, open));
        ASSERT_TRUE(copy);
        EXPECT_EQ(std::filesystem::last_write_time(*copy), written) << "read-only " << readOnly;
        // No owner write bit means read-only, so this comparison must be true in the second round
        // and false in the first.
        EXPECT_EQ((std::filesystem::status(*copy).permissions() & perms::owner_write) ==
                      perms::none,
                  readOnly);
        // Writable again, so that the folder can be removed on Windows too.
        std::filesystem::permissions(*copy, perms::owner_write, perm_options::add);
    }
    // The last round left the save itself read-only.
    std::filesystem::permissions(save, perms::owner_write, perm_options::add);
}

TEST(CanBackUpFile, MakesTheCopyAndLeavesNothing) {
    TempDir dir;
    const auto save = dir / "SAVE.USG";
    WriteBytes(save, PatternBytes(70000));
    SaveFile open;
    ASSERT_FALSE(open.Open(save, SaveAccess::Update));

    EXPECT_EQ(CanBackUpFile(save, open), std::nullopt);
    // Neither a FILE.bak nor a temporary name may remain after the trial.
    EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"SAVE.USG"});
}

// The system's reason comes back with the failure, and nothing is left.
TEST(BackUpFile, FailsWithTheSystemsReasonWhenTheFolderIsGone) {
#ifdef _WIN32
    GTEST_SKIP() << "an open file's folder cannot be removed on Windows";
#endif
    TempDir dir;
    const auto folder = dir / "saves";
    std::filesystem::create_directory(folder);
    const auto save = folder / "SAVE.USG";
    WriteBytes(save, PatternBytes(SaveBlockSize));
    SaveFile open;
    ASSERT_FALSE(open.Open(save, SaveAccess::Update));
    // The file goes first, since remove takes only an empty folder. On POSIX systems the open save
    // stays readable without its name, so what fails is making the copy, not reading.
    std::filesystem::remove(save);
    std::filesystem::remove(folder);

    // Names an error and no leftovers: with the folder gone there is nothing that could have
    // stayed behind.
    const BackupFailure gone{std::make_error_code(std::errc::no_such_file_or_directory)};
    EXPECT_EQ(BackUpFile(save, open), (std::variant<std::filesystem::path, BackupFailure>(gone)));
    EXPECT_EQ(CanBackUpFile(save, open), gone);
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

// The system's own error, as the system gives it: on Windows its code, not
// the C library's errno.
TEST(BackUpFile, FailsWithTheSystemsReasonWhereTheBackupsFolderIsMissing) {
#ifdef _WIN32
    // Error codes are equal only if both category and value agree, so the expected one must be
    // built in the category that the failure carries.
    const std::error_code missing(ERROR_PATH_NOT_FOUND, std::system_category());
#else
    const auto missing = std::make_error_code(std::errc::no_such_file_or_directory);
#endif
    TempDir dir;
    const auto save = dir / "SAVE.USG";
    WriteBytes(save, PatternBytes(SaveBlockSize));
    SaveFile open;
    ASSERT_FALSE(open.Open(save, SaveAccess::Update));
    // The open save is the one in dir; only the path handed over leads to a folder that does not
    // exist.
    const auto elsewhere = dir / "missing" / "SAVE.USG";

    // The expected failure is wrapped in the variant so that both sides have the same type.
    EXPECT_EQ(BackUpFile(elsewhere, open),
              (std::variant<std::filesystem::path, BackupFailure>(BackupFailure{missing})));
    EXPECT_EQ(CanBackUpFile(elsewhere, open), BackupFailure{missing});
    // This would also list "missing" if the backup had created the folder for itself.
    EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"SAVE.USG"});
}

} // namespace
} // namespace zolt
