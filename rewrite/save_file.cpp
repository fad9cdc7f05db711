// SPDX-License-Identifier: GPL-3.0-or-later
#include "rewrite/save_file.h"

#include <cerrno>
#include <utility>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace zolt {
namespace {

// What the C library said of the call that failed; an I/O error when it
// said nothing.
std::error_code CError() {
    return {errno ? errno : EIO, std::generic_category()};
}

} // namespace

Refusal LookUpFailed(const std::filesystem::path& name, std::error_code error) {
    std::error_code ignored;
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

SaveFile::SaveFile(SaveFile&& other) noexcept : stream_(std::move(other.stream_)) {
#ifndef _WIN32
    writer_ = std::exchange(other.writer_, -1);
    status_ = other.status_;
#endif
}

SaveFile& SaveFile::operator=(SaveFile&& other) noexcept {
    if (this != &other) {
        Close();
        stream_ = std::move(other.stream_);
#ifndef _WIN32
        writer_ = std::exchange(other.writer_, -1);
        status_ = other.status_;
#endif
    }
    return *this;
}

SaveFile::~SaveFile() {
#ifndef _WIN32
    if (writer_ >= 0) {
        ::close(writer_);
    }
#endif
}

std::error_code SaveFile::Close() {
    std::error_code error;
    errno = 0;
#ifndef _WIN32
    if (writer_ >= 0 && ::close(std::exchange(writer_, -1)) != 0) {
        error = CError();
    }
#endif
    if (stream_ && std::fclose(stream_.release()) != 0 && !error) {
        error = CError();
    }
    return error;
}

} // namespace zolt
