#include "app/checks/ContentCheck.h"

#include "platform/device/Files.h"

#include <sstream>

namespace Duskmere {

using namespace Platform;

namespace {

/// The parser keeps no places, so it is asked how far it has read whenever a row begins.
std::vector<ContentCheck::Row> ReadRows(const std::string& text, const SourceLocation& file) {
    std::vector<ContentCheck::Row> rows;
    std::istringstream stream(text);
    std::ignore = Json::parse(stream, [&](int depth, Json::parse_event_t event, const Json& parsed) {
        if (depth == 1 && event == Json::parse_event_t::object_start) {
            const auto linesBefore = std::count(text.begin(), text.begin() + std::streamoff(stream.tellg()), '\n');
            rows.push_back({.Where = {file.File, static_cast<int>(linesBefore) + 1}});
        } else if (depth == 1 && event == Json::parse_event_t::object_end) {
            rows.back().Cells = parsed;
        }
        return true;
    });
    return rows;
}

} // namespace

ContentCheck::Mention ContentCheck::Row::At(const std::string& key) const {
    const auto cell = Cells.find(key);
    return {cell != Cells.end() && cell->is_string() ? cell->get<std::string>() : "", Where};
}

std::vector<ContentCheck::Row> ContentCheck::Rows(std::string_view section) const {
    const auto path = _contentFolder / "config" / (std::string(section) + ".json");
    const SourceLocation file{std::make_shared<std::string>(path.string()), 1};
    std::vector<Row> rows;
    _assetCheck.ReportFailures(file, [&] { rows = ReadRows(ReadFile(path), file); });
    return rows;
}

} // namespace Duskmere
