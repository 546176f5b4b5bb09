/*
 * Proves a folder writable by making it if needed, then creating, writing, syncing and removing a
 * probe file in it. The first step that fails ends the check and supplies the reason.
 */
#include "engine/base/WritableFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace engine {

namespace fs = std::filesystem;

bool CheckWritableFolder(const std::string& dir, std::string* reason) {
    auto fail = [reason](const std::string& why) {
        if (reason) *reason = why;
        return false;
    };
    std::error_code ec;
    if (fs::exists(dir, ec) && !fs::is_directory(dir, ec)) return fail(std::strerror(ENOTDIR));
    fs::create_directories(dir, ec);
    if (ec) return fail(ec.message());
    if (!fs::is_directory(dir, ec)) return fail(std::strerror(ENOTDIR));
    std::string probe = (fs::path(dir) / ".write-probe-XXXXXX").string();
    // mkstemp fills in the X characters in place, so probe then holds the real name that unlink
    // needs.
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) return fail(std::strerror(errno));
    const char byte = 0;
    const bool written = ::write(fd, &byte, 1) == 1 && ::fsync(fd) == 0;
    // Saved at once, because close and unlink may overwrite errno.
    const int writeError = errno;
    ::close(fd);
    ::unlink(probe.c_str());
    if (!written) return fail(std::strerror(writeError));
    return true;
}

}  // namespace engine
