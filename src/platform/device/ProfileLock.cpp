/*
 * Holds an exclusive `flock` on a file in the profile folder for as long as the object lives. The
 * constructor either ends with the lock held or throws, so the destructor has a valid descriptor,
 * and closing it lets the lock go.
 */
#include "platform/device/ProfileLock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Platform {

ProfileInUseError::ProfileInUseError(const std::filesystem::path& profile)
    : IoError(fmt::format("Another game of Duskmere is playing on the profile {}", profile.string())) {}

ProfileLock::ProfileLock(const std::filesystem::path& profile) {
    if (std::error_code error; !create_directories(profile, error) && error) {
        throw IoError(fmt::format("Could not make the profile folder {}: {}", profile.string(), error.message()));
    }
    const std::filesystem::path file = FileIn(profile);
    // Closed on exec, since a program started from the game would otherwise inherit the descriptor
    // and keep the lock after the game ends.
    _descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (_descriptor < 0) {
        throw IoError(fmt::format("Could not open {}: {}", file.string(), std::strerror(errno)));
    }
    // Held by the open file, so a second game in the same process is kept off too.
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0) {
        // Saved because `close` may change `errno`. EWOULDBLOCK means that the lock is held
        // elsewhere; other causes are plain I/O errors.
        const int cause = errno;
        close(_descriptor);
        if (cause == EWOULDBLOCK) {
            throw ProfileInUseError(profile);
        }
        throw IoError(fmt::format("Could not lock {}: {}", file.string(), std::strerror(cause)));
    }
}

ProfileLock::~ProfileLock() {
    close(_descriptor);
}

std::filesystem::path ProfileLock::FileIn(const std::filesystem::path& profile) {
    return profile / "in-use.lock";
}

} // namespace Platform
