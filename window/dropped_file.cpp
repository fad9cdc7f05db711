// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/dropped_file.h"

#include "window/window_texts.h"

#include <system_error>

namespace zolt {

std::variant<std::filesystem::path, Notice> DroppedFile(std::span<const DroppedName> dropped) {
    namespace texts = WindowTexts;
    if (dropped.size() != 1) {
        return texts::DropOneFile;
    }
    const DroppedName& file = dropped.front();
    // Tested before the name, which is not to be read for a file that is not local.
    if (!file.local) {
        return texts::DropNotHere;
    }
    if (!file.name) {
        return texts::UnusableName;
    }
    // The error code keeps the query from throwing: a path that does not exist or cannot be
    // queried counts as no folder and is returned as chosen.
    std::error_code ignored;
    if (std::filesystem::is_directory(*file.name, ignored)) {
        return texts::DropNoFolder;
    }
    return *file.name;
}

bool NamesAnotherComputer(std::wstring_view name) {
    const auto separator = [&](std::size_t at) {
        return at < name.size() && (name[at] == L'\\' || name[at] == L'/');
    };
    if (!separator(0) || !separator(1)) {
        return false;
    }
    // \\?\ and \\.\ name this computer's own files and devices, unless as
    // \\?\UNC\server\share.
    if (name.size() > 2 && (name[2] == L'?' || name[2] == L'.') && separator(3)) {
        // The separator at 3 proves four characters, so substr cannot throw. For \\?\UNC\server
        // the rest starts with UNC and index 7 is a separator: true. For \\?\C:\x its second
        // character is a colon: false.
        const std::wstring_view rest = name.substr(4);
        return rest.size() > 3 && (rest[0] == L'U' || rest[0] == L'u') &&
               (rest[1] == L'N' || rest[1] == L'n') && (rest[2] == L'C' || rest[2] == L'c') &&
               separator(7);
    }
    return true;
}

} // namespace zolt
