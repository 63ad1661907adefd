#include "app/checks/ContentCheck.h"

#include "platform/device/Files.h"
#include "platform/json/TableRules.h"

namespace Duskmere {

using namespace Platform;

namespace {

/// Read as the configuration check reads it: through `TableFile`, which keeps where each row begins.
std::vector<ContentCheck::Row> ReadRows(const std::string& text, const SourceLocation& file) {
    const TableFile table = TableFile::Parse(text);
    std::vector<ContentCheck::Row> rows;
    for (std::size_t row = 0; row < table.Rows.size(); ++row) {
        rows.push_back({.Cells = table.Rows[row], .Where = {file.File, table.Lines.at(row)}});
    }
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
    // A file that is missing or does not read is the configuration check's to name, once.
    try {
        return ReadRows(ReadFile(path), file);
    } catch (const JsonError&) {
        return {};
    } catch (const IoError&) {
        return {};
    }
}

} // namespace Duskmere
