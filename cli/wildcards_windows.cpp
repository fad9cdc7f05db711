// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/wildcards.h"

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

bool SameIgnoringCase(wchar_t left, wchar_t right) {
    return CompareStringOrdinal(&left, 1, &right, 1, TRUE) == CSTR_EQUAL;
}

std::vector<std::wstring> MatchingNames(const std::wstring& typed, std::size_t nameStart) {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW(typed.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return names;
    }
    const std::wstring_view pattern = std::wstring_view(typed).substr(nameStart);
    do {
        const std::wstring name = found.cFileName;
        if (name != L"." && name != L".." && MatchesWildcard(name, pattern)) {
            names.push_back(name);
        }
    } while (FindNextFileW(search, &found));
    FindClose(search);
    std::sort(names.begin(), names.end(), ListedBefore);
    return names;
}

} // namespace

bool MatchesWildcard(std::wstring_view name, std::wstring_view pattern) {
    // Each `*` takes as little as it can, and on a mismatch the latest one
    // takes one unit more: an earlier one never needs to, so this takes at
    // most the name's length times the pattern's steps.
    std::size_t at = 0;
    std::size_t patternAt = 0;
    std::size_t afterStar = std::wstring_view::npos;
    std::size_t starTook = 0;
    while (at < name.size()) {
        if (patternAt < pattern.size() && pattern[patternAt] == L'*') {
            afterStar = ++patternAt;
            starTook = at;
        } else if (patternAt < pattern.size() &&
                   (pattern[patternAt] == L'?' || SameIgnoringCase(pattern[patternAt], name[at]))) {
            ++patternAt;
            ++at;
        } else if (afterStar != std::wstring_view::npos) {
            patternAt = afterStar;
            at = ++starTook;
        } else {
            return false;
        }
    }
    while (patternAt < pattern.size() && pattern[patternAt] == L'*') {
        ++patternAt;
    }
    return patternAt == pattern.size();
}

std::vector<std::filesystem::path>
ExpandWildcards(const std::vector<std::filesystem::path>& files) {
    std::vector<std::filesystem::path> expanded;
    for (const std::filesystem::path& file : files) {
        const std::wstring& typed = file.native();
        const std::size_t nameStart = NameStart(typed);
        const std::vector<std::wstring> names =
            typed.find_first_of(L"*?", nameStart) == std::wstring::npos
                ? std::vector<std::wstring>()
                : MatchingNames(typed, nameStart);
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
