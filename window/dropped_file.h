// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rewrite/notice.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <variant>

// The drop's rules of both windows: one file of this computer, not a folder,
// is chosen as through the open dialog.
namespace zolt {

struct DroppedName {
    // Nothing when it cannot be a file's name; not read when not local.
    std::optional<std::filesystem::path> name;
    bool local; // a file of this computer, not of another one or a web page
};

// The name chosen, or the notice that refuses the drop (WindowTexts' Drop...
// or UnusableName), which then chooses nothing.
std::variant<std::filesystem::path, Notice> DroppedFile(std::span<const DroppedName> dropped);

// Whether a Windows name is another computer's: \\server\share\x,
// //server/share/x or \\?\UNC\server\share\x, but not \\?\C:\x or \\.\C:\x.
bool NamesAnotherComputer(std::wstring_view name);

} // namespace zolt
