#pragma once

#include "platform/core/Errors.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Every function here reports a failure as `IoError`, naming the file. New files are for their owner only, and
// missing folders on the way to them are made.
namespace Platform {

/// A file of the player's is there but cannot be used as it is. Whoever finds it leaves it as it was, so that nothing
/// more is lost, and tells the player where it lies.
class DamagedFileError : public IoError {
public:
    DamagedFileError(std::filesystem::path file, std::string_view reason, bool isReadOnly = false);

    const std::filesystem::path& File() const { return _file; }
    /// Whether the file may only not be written, which the player can mend by giving the right back.
    bool IsReadOnly() const { return _isReadOnly; }

private:
    std::filesystem::path _file;
    bool _isReadOnly;
};

/// Whether the file's owner may write it, from its permission bits alone: a process with every privilege could write it
/// anyway, but a player who took the right away meant the file to stay as it is.
bool IsWritableByOwner(const std::filesystem::path& path);

std::string ReadFile(const std::filesystem::path& path);

/// Absent when there is no such file. A file that exists but cannot be read is still an error.
std::optional<std::string> ReadFileIfPresent(const std::filesystem::path& path);

/// Replaces the file in one step: whenever the process dies, the file holds either its old or its new content.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view content);

void AppendToFile(const std::filesystem::path& path, std::string_view content);

} // namespace Platform
