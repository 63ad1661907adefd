#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Every function here reports a failure as `IoError`, naming the file. New files are for their owner only, and
// missing folders on the way to them are made.
namespace Platform {

std::string ReadFile(const std::filesystem::path& path);

/// Absent when there is no such file. A file that exists but cannot be read is still an error.
std::optional<std::string> ReadFileIfPresent(const std::filesystem::path& path);

/// Replaces the file in one step: whenever the process dies, the file holds either its old or its new content.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view content);

void AppendToFile(const std::filesystem::path& path, std::string_view content);

} // namespace Platform
