// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/dropped_file.h"

#include "tests/support/temp_files.h"
#include "window/window_texts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace zolt {
namespace {

using testing::TempDir;

// What a drop chooses: one usable name of this computer's file, else the
// notice that says why it chose nothing.
TEST(DroppedFile, ChoosesOneFileOfThisComputerAndRefusesTheRest) {
    namespace texts = WindowTexts;
    TempDir dir;
    const std::filesystem::path save = dir / "SAVE.USG";
    // Only this save is put on disk. The path in absent is never created, so its row shows that a
    // name is chosen without the file having to exist.
    testing::WriteBytes(save, testing::Bytes(3100, '1'));
    const std::filesystem::path absent = dir / "NEW.USG";
    struct Drop {
        const char* name;
        // In each entry the bool says whether the name belongs to this computer. An empty path
        // with true is a local name that can't be used, while false refuses the drop even when a
        // path is given.
        std::vector<DroppedName> dropped;
        // Comparing variants first checks which alternative is held, so a path never equals a
        // notice.
        std::variant<std::filesystem::path, Notice> chosen;
    };
    // clang-format off
    const std::vector<Drop> drops{
        {"one save",                {{save, true}},                  save},
        {"a name not there yet",    {{absent, true}},                absent},
        {"nothing",                 {},                              texts::DropOneFile},
        {"two saves",               {{save, true}, {save, true}},    texts::DropOneFile},
        {"two, one elsewhere",      {{save, true}, {{}, false}},     texts::DropOneFile},
        {"another computer's file", {{{}, false}},                   texts::DropNotHere},
        {"elsewhere, named",        {{save, false}},                 texts::DropNotHere},
        {"an unusable name",        {{{}, true}},                    texts::UnusableName},
        {"a folder",                {{dir.path(), true}},            texts::DropNoFolder},
    };
    // clang-format on
    for (const Drop& drop : drops) {
        // The rows also fix which refusal wins. The count comes first: the same save twice is
        // still two names, and a pair with one from elsewhere gives DropOneFile, not DropNotHere.
        // For a single name the flag comes before the path, so {{}, false} gives DropNotHere, not
        // UnusableName.
        EXPECT_EQ(DroppedFile(drop.dropped), drop.chosen) << drop.name;
    }
}

// The names of another computer's files, as Windows writes them, and names
// of this one's that look alike.
TEST(DroppedFile, TellsAnotherComputersNamesFromThisOnes) {
    struct Name {
        std::wstring name;
        bool elsewhere;
    };
    // clang-format off
    const std::vector<Name> names{
        {L"\\\\server\\share\\x.USG",          true},
        {L"//server/share/x.USG",              true},
        {L"\\/server\\share",                  true},
        {L"\\\\?\\UNC\\server\\share\\x.USG",  true},
        {L"\\\\?\\unc\\server\\share\\x.USG",  true},
        {L"C:\\saves\\x.USG",                  false},
        {L"\\saves\\x.USG",                    false},
        {L"/saves/x.USG",                      false},
        {L"\\\\?\\C:\\saves\\x.USG",           false},
        {L"\\\\.\\C:\\saves\\x.USG",           false},
        {L"\\\\?\\UNCLE\\x.USG",               false},
        {L"x.USG",                             false},
        {L"",                                  false},
    };
    // clang-format on
    for (const Name& name : names) {
        EXPECT_EQ(NamesAnotherComputer(name.name), name.elsewhere)
            << std::filesystem::path(name.name).string();
    }
}

} // namespace
} // namespace zolt
