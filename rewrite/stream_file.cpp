/*
 * Opens C streams by path and pushes their data to disk, with one Windows and one POSIX body
 * behind each function.
 */
#include "stream_file.h"

#ifdef _WIN32
#include <io.h>
#include <string>
#else
#include <unistd.h>
#endif

namespace zolt {

std::FILE* OpenStream(const std::filesystem::path& path, const char* mode) {
#ifdef _WIN32
    const std::string narrow(mode);
    return _wfopen(path.c_str(), std::wstring(narrow.begin(), narrow.end()).c_str());
#else
    return std::fopen(path.c_str(), mode);
#endif
}

bool SyncStream(std::FILE* stream) {
    // Data still in the stream's own buffer is invisible to the sync below, so it is flushed
    // first.
    if (std::fflush(stream) != 0) {
        return false;
    }
#ifdef _WIN32
    return _commit(_fileno(stream)) == 0;
#else
    return fsync(fileno(stream)) == 0;
#endif
}

} // namespace zolt
