#include "backend/Content.h"

#include "platform/device/Files.h"

#include <fmt/format.h>

#include <set>

namespace Duskmere::Backend {
namespace {

using namespace Platform;
namespace fs = std::filesystem;

Json ReadJsonFile(const fs::path& file, const Json& (*requireForm)(const Json&)) {
    try {
        return requireForm(ParseJson(ReadFile(file)));
    } catch (const JsonError& error) {
        throw JsonError(fmt::format("{}: {}", file.string(), error.what()));
    }
}

Json ReadSections(const fs::path& folder) {
    if (!fs::is_directory(folder)) {
        throw IoError(fmt::format("There is no configuration folder at {}", folder.string()));
    }
    const std::set<fs::path> files{fs::directory_iterator(folder), fs::directory_iterator()};
    Json sections = Json::object();
    for (const fs::path& file : files) {
        if (file.extension() == ".json") {
            sections[file.stem().string()] = ReadJsonFile(file, AsArray);
        }
    }
    return sections;
}

} // namespace

Content Content::Load(const fs::path& folder) {
    return {.Config = ReadSections(folder / "config"), .NewPlayer = ReadJsonFile(folder / "new-player.json", AsObject)};
}

} // namespace Duskmere::Backend
