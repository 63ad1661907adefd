#include "app/checks/ContentCheck.h"

#include "platform/device/Files.h"

namespace Duskmere {

using namespace Platform;

Json ContentCheck::Rows(std::string_view section) const {
    Json rows = Json::array();
    _assetCheck.ReportFailures(Locate(section, ""), [&] { rows = ParseJson(ReadFile(FileOf(section))); });
    return rows;
}

std::vector<ContentCheck::Mention> ContentCheck::Column(std::string_view section, const std::string& key) const {
    std::vector<Mention> mentions;
    for (const Json& row : Rows(section)) {
        const auto cell = row.find(key);
        if (cell != row.end() && cell->is_string() && *cell != "") {
            mentions.push_back({cell->get<std::string>(), Locate(section, cell->dump())});
        }
    }
    return mentions;
}

SourceLocation ContentCheck::Locate(std::string_view section, std::string_view text) const {
    const std::string file = ReadFileIfPresent(FileOf(section)).value_or("");
    const auto position = file.find(text);
    const auto linesBefore = std::ranges::count(file.substr(0, position == std::string::npos ? 0 : position), '\n');
    return {std::make_shared<std::string>(FileOf(section).string()), static_cast<int>(linesBefore) + 1};
}

std::filesystem::path ContentCheck::FileOf(std::string_view section) const {
    return _contentFolder / "config" / (std::string(section) + ".json");
}

} // namespace Duskmere
