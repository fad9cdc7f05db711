// SPDX-License-Identifier: GPL-3.0-or-later
#include "wildcards.h"

#include <algorithm>
#include <string>

#include <windows.h>

namespace zolt {

namespace {

// Where the last part of a name as typed begins: after its folder or drive.
std::size_t NameStart(const std::wstring& typed) {
    return typed.find_last_of(L"\\/:") + 1; // npos + 1 is 0: no folder part
}

// Ordinal, ignoring case: the order of a folder on NTFS, whatever the file
// system at hand lists.
bool ListedBefore(const std::wstring& left, const std::wstring& right) {
    return CompareStringOrdinal(left.c_str(), int(left.size()), right.c_str(), int(right.size()),
                                TRUE) == CSTR_LESS_THAN;
}

std::vector<std::wstring> MatchingNames(const std::wstring& pattern) {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return names;
    }
    do {
        const std::wstring name = found.cFileName;
        if (name != L"." && name != L"..") {
            names.push_back(name);
        }
    } while (FindNextFileW(search, &found));
    FindClose(search);
    std::sort(names.begin(), names.end(), ListedBefore);
    return names;
}

} // namespace

std::vector<std::filesystem::path>
ExpandWildcards(const std::vector<std::filesystem::path>& files) {
    std::vector<std::filesystem::path> expanded;
    for (const std::filesystem::path& file : files) {
        const std::wstring& typed = file.native();
        const std::size_t nameStart = NameStart(typed);
        const std::vector<std::wstring> names =
            typed.find_first_of(L"*?", nameStart) == std::wstring::npos
                ? std::vector<std::wstring>()
                : MatchingNames(typed);
        if (names.empty()) {
            expanded.push_back(file);
        }
        for (const std::wstring& name : names) {
            expanded.emplace_back(typed.substr(0, nameStart) + name);
        }
    }
    return expanded;
}

} // namespace zolt
