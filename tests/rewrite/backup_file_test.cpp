#include "backup_file.h"

#include "temp_files.h"

#include <gtest/gtest.h>

namespace zolt {
namespace {

using testing::PatternBytes;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

TEST(BackUpFile, CopiesToTheFirstFreeNameAndReplacesNothing) {
    TempDir dir;
    const auto save = dir / "SAVE.USG";
    const auto content = PatternBytes(70000); // more than one chunk of the copy
    WriteBytes(save, content);
    const auto older = PatternBytes(10, 4);
    WriteBytes(dir / "SAVE.USG.bak.1", older);

    EXPECT_EQ(BackUpFile(save), dir / "SAVE.USG.bak");
    EXPECT_EQ(BackUpFile(save), dir / "SAVE.USG.bak.2");
    EXPECT_EQ(ReadBytes(dir / "SAVE.USG.bak"), content);
    EXPECT_EQ(ReadBytes(dir / "SAVE.USG.bak.2"), content);
    EXPECT_EQ(ReadBytes(dir / "SAVE.USG.bak.1"), older);
}

TEST(BackUpFile, FailsWithoutLeavingACopyWhenTheFileCannotBeRead) {
    TempDir dir;
    EXPECT_FALSE(BackUpFile(dir / "MISSING.USG"));
    EXPECT_FALSE(BackUpFile(dir.path())); // a folder opens but does not read
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
    auto folderCopy = dir.path();
    EXPECT_FALSE(std::filesystem::exists(folderCopy += ".bak"));
}

} // namespace
} // namespace zolt
