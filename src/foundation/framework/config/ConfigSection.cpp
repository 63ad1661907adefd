/*
 * Turns one named array of the login's configuration into rows and reports a fault in it as a
 * `ConfigError` that points at the place. The section's constructor checks the shape once, so each
 * row it makes stands for a JSON object. Rows point into the caller's JSON instead of copying it,
 * so that JSON must outlive them. Indexes count from zero, but the messages count rows from one.
 */
#include "foundation/framework/config/ConfigSection.h"

#include <fmt/format.h>

namespace Tolvane::Weyrholt::Client {
namespace {

constexpr std::string_view ParameterNameKey = "_ParamName";

[[noreturn]] void FailSection(std::string_view section, std::string_view problem) {
    throw ConfigError(fmt::format("Configuration section \"{}\" {}", section, problem));
}

} // namespace

ConfigRow::ConfigRow(std::string section, std::size_t index, const Json& cells)
    : _section(std::move(section)), _index(index), _cells(&cells) {}

bool ConfigRow::Has(std::string_view key) const {
    return FindMember(*_cells, key) != nullptr;
}

const Json& ConfigRow::Cell(std::string_view key) const {
    if (const Json* cell = FindMember(*_cells, key)) {
        return *cell;
    }
    Fail(key, "The key is missing");
}

void ConfigRow::Fail(std::string_view key, std::string_view problem) const {
    throw ConfigError(fmt::format("Configuration section \"{}\", row {}, key \"{}\"{}: {}", _section, _index + 1, key,
                                  ShownValue(key), problem));
}

/// The faulty value, as the authoring check shows it, so that the author finds the same cell; cut short, since a
/// damaged reply may hold anything.
std::string ConfigRow::ShownValue(std::string_view key) const {
    constexpr std::size_t MostShown = 60;
    const Json* cell = FindMember(*_cells, key);
    if (!cell) {
        return "";
    }
    const std::string text = WriteJson(*cell);
    // A text of 60 characters is shown whole; one of 61 is cut to its first 60, followed by "...".
    return fmt::format(", value {}", text.size() <= MostShown ? text : text.substr(0, MostShown) + "...");
}

ConfigSection::ConfigSection(const Json& config, std::string name) : _name(std::move(name)) {
    const Json* rows = FindMember(config, _name);
    if (!rows) {
        FailSection(_name, "is missing");
    }
    // An empty array passes, and gives a section without rows. A single entry that is no object
    // rejects the whole section.
    if (!rows->is_array() || !std::all_of(rows->begin(), rows->end(), std::mem_fn(&Json::is_object))) {
        FailSection(_name, "is not an array of rows");
    }
    for (const Json& cells : *rows) {
        // The size is read before the row is added, so it is the new row's own index: 0 for the
        // first.
        _rows.emplace_back(_name, _rows.size(), cells);
    }
}

const ConfigRow& ConfigSection::operator[](std::size_t index) const {
    if (index >= _rows.size()) {
        FailSection(_name, fmt::format("has no row {}", index + 1));
    }
    return _rows[index];
}

const ConfigRow& ConfigSection::ParameterRow(std::string_view name) const {
    // Every row is entered before the lookup, so a duplicate name fails whichever parameter was
    // asked for. With rows "A", "B", "A", asking for "B" throws at row 3.
    std::map<std::string, const ConfigRow*, std::less<>> rowsByName;
    for (const ConfigRow& row : _rows) {
        if (!rowsByName.emplace(row.Get<std::string>(ParameterNameKey), &row).second) {
            row.Fail(ParameterNameKey, "An earlier row has the same name");
        }
    }
    const auto found = rowsByName.find(name);
    if (found == rowsByName.end()) {
        FailSection(_name, fmt::format("has no parameter \"{}\"", name));
    }
    return *found->second;
}

} // namespace Tolvane::Weyrholt::Client
