// SPDX-License-Identifier: GPL-3.0-or-later
#include "rewrite/save_file.h"

namespace zolt {

// Turns a name that yields no usable file into a refusal: LookUpFailed asks for its type again and
// leaves all but a regular file to NotAFile.
Refusal LookUpFailed(const std::filesystem::path& name, std::error_code error) {
    std::error_code ignored;
    // A failure here shows only in the type; only the caller's `error` can be reported.
    const auto type = std::filesystem::status(name, ignored).type();
    return type == std::filesystem::file_type::regular
               ? Refusal{RefusalKind::Unreadable, Notices::OpenFailed, error}
               : NotAFile(type, error);
}

Refusal NotAFile(std::filesystem::file_type type, std::error_code error) {
    switch (type) {
    case std::filesystem::file_type::directory:
        return {RefusalKind::Folder, Notices::NoFile, {}};
    case std::filesystem::file_type::none:
    case std::filesystem::file_type::not_found:
        return {RefusalKind::Missing, Notices::NoFile, error};
    default:
        return {RefusalKind::NotRegular, Notices::NoFile, {}};
    }
}

} // namespace zolt
