#pragma once

#include "platform/core/Errors.h"

#include <filesystem>

namespace Platform {

/// Another game is playing on the profile; this one may not touch it.
class ProfileInUseError final : public IoError {
public:
    explicit ProfileInUseError(const std::filesystem::path& profile);
};

/// Keeps a second game off a profile that a game is playing on, since each would save over the other. The system lets
/// the lock go with the process however it ends, so a game that was killed leaves none behind.
class ProfileLock {
public:
    /// Makes the profile's folder when it is new. Throws `ProfileInUseError` while another game holds the profile, and
    /// `IoError`, naming the file, when the lock cannot be had, such as on a disk without room for the folder.
    explicit ProfileLock(const std::filesystem::path& profile);
    ~ProfileLock();

    ProfileLock(const ProfileLock&) = delete;
    ProfileLock& operator=(const ProfileLock&) = delete;

    /// The file whose lock stands for the profile's; it holds nothing.
    static std::filesystem::path FileIn(const std::filesystem::path& profile);

private:
    int _descriptor = -1;
};

} // namespace Platform
