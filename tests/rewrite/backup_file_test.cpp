// SPDX-License-Identifier: GPL-3.0-or-later
#include "backup_file.h"

#include "temp_files.h"

#include <gtest/gtest.h>

namespace zolt {
namespace {

using testing::PatternBytes;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

std::optional<std::filesystem::path> BackUp(const std::filesystem::path& file) {
    SaveFile save;
    if (save.Open(file, SaveAccess::Update)) {
        ADD_FAILURE() << "cannot open " << file;
        return std::nullopt;
    }
    return BackUpFile(file, save);
}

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
    const auto older = PatternBytes(10, 4);
    WriteBytes(dir / "SAVE.USG.bak.1", older);

    EXPECT_EQ(BackUp(save), dir / "SAVE.USG.bak");
    EXPECT_EQ(BackUp(save), dir / "SAVE.USG.bak.2");
    EXPECT_EQ(ReadBytes(dir / "SAVE.USG.bak"), content);
    EXPECT_EQ(ReadBytes(dir / "SAVE.USG.bak.2"), content);
    EXPECT_EQ(ReadBytes(dir / "SAVE.USG.bak.1"), older);
    // No temporary copy is left beside them.
    EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"SAVE.USG", "SAVE.USG.bak",
                                                           "SAVE.USG.bak.1", "SAVE.USG.bak.2"}));
}

TEST(BackUpFile, KeepsThePermissionBitsOfTheSave) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows files have no permission bits";
#endif
    TempDir dir;
    for (const auto mode : {0600, 0640, 0664}) {
        const auto save = dir / ("SAVE" + std::to_string(mode) + ".USG");
        WriteBytes(save, PatternBytes(SaveBlockSize));
        std::filesystem::permissions(save, std::filesystem::perms(mode));
        const auto copy = BackUp(save);
        ASSERT_TRUE(copy);
        EXPECT_EQ(std::filesystem::status(*copy).permissions(), std::filesystem::perms(mode))
            << "mode " << std::oct << mode;
    }
}

TEST(BackUpFile, FailsWithoutLeavingAnythingWhenTheFolderIsGone) {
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
    std::filesystem::remove(save);
    std::filesystem::remove(folder);

    EXPECT_FALSE(BackUpFile(save, open));
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

} // namespace
} // namespace zolt
