// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rewrite/notice.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <variant>

// What either window takes from a drop: one file of this computer, not a
// folder, chosen as through the open dialog.
namespace zolt {

struct DroppedName {
    // Its name here; nothing when it cannot be a file's name.
    std::optional<std::filesystem::path> name;
    bool local; // a file of this computer, not of another one or a web page
};

// The name that the drop chooses, or the notice that refuses it and chooses
// nothing: DropOneFile for several or none, DropNotHere for what is no file of
// this computer, UnusableName, DropNoFolder.
std::variant<std::filesystem::path, Notice> DroppedFile(std::span<const DroppedName> dropped);

// Whether a Windows name names a file on another computer: \\server\share\x
// or //server/share/x, not a name of this one's own such as \\?\C:\x or
// \\.\C:\x.
bool NamesAnotherComputer(std::wstring_view name);

} // namespace zolt
