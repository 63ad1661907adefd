/*
 * Checks the sections of a configuration against their described columns and gathers each fault
 * with its file and line. `TableFile::Parse` reads one table along with the line of each row, and
 * `TableRules` holds the description that the methods of its sections build up. A check first
 * tests the shape of the sections, then fills the `IdIndex`, and only then runs the cell rules,
 * since a cell may name an id that a later section defines. The document rule comes last and sees
 * the same ids. The steps share one `Pass`, whose fault list is the result, in the order found.
 */
#include "platform/json/TableRules.h"

#include "platform/core/Text.h"

#include <fmt/format.h>

#include <set>
#include <sstream>

namespace Platform {
namespace {

// Written as JSON, a text keeps its quotes, so a fault shows "3" and 3 apart.
std::string Quoted(const Json& value) {
    return WriteJson(value);
}

// An empty array counts as a table; too few rows is a matter for `MinimumRows`.
bool IsTable(const Json& rows) {
    return rows.is_array() && std::ranges::all_of(rows, [](const Json& row) { return row.is_object(); });
}

} // namespace

std::string TableFault::Text() const {
    return fmt::format("{}:{}: {}", File, Line, What);
}

TableFile TableFile::Parse(const std::string& text) {
    TableFile file{.Rows = ParseJson(text)};
    // This has to come before the lines are gathered: once every element is known to be an object,
    // `Lines[i]` belongs to `Rows[i]`.
    if (!IsTable(file.Rows)) {
        throw JsonError("The file is not an array of rows");
    }
    // The parser keeps no places, so it is asked how far it has read whenever a row begins.
    std::istringstream stream(text);
    std::ignore = Json::parse(stream, [&](int depth, Json::parse_event_t event, const Json&) {
        // The outer array is at depth 0, so its rows begin at depth 1, and objects nested in a row
        // are passed over.
        if (depth == 1 && event == Json::parse_event_t::object_start) {
            const auto read = std::min<std::streamoff>(stream.tellg(), std::streamoff(text.size()));
            // The stream stands just behind the row's brace, so the line is the count of line
            // breaks before it plus one: in "[\n  {" that is 2.
            file.Lines.push_back(static_cast<int>(std::count(text.begin(), text.begin() + read, '\n')) + 1);
        }
        return true;
    });
    return file;
}

void IdIndex::Add(const std::string& kind, const std::string& id, std::optional<Place> place) {
    // `try_emplace` leaves an id that is already there alone, so its first place stays, even when
    // that is no place at all.
    _ids[kind].try_emplace(id, std::move(place));
}

bool IdIndex::Has(const std::string& kind, const std::string& id) const {
    const auto found = _ids.find(kind);
    return found != _ids.end() && found->second.contains(id);
}

// Absent has three causes: an unknown kind, an unknown id, or an id without a place. Ask `Has`
// whether the id exists.
std::optional<IdIndex::Place> IdIndex::PlaceOf(const std::string& kind, const std::string& id) const {
    const auto found = _ids.find(kind);
    if (found == _ids.end()) {
        return std::nullopt;
    }
    const auto place = found->second.find(id);
    return place != found->second.end() ? place->second : std::nullopt;
}

// The rule may be empty; the column is then known, but its value is not checked. Like the methods
// below, this returns the section for chaining.
TableRules::Section& TableRules::Section::Add(std::string column, bool required, CellRule rule) {
    Columns.push_back({.Name = std::move(column), .Required = required, .Rule = std::move(rule)});
    return *this;
}

TableRules::Section& TableRules::Section::Group(std::vector<std::string> columns) {
    Groups.push_back(std::move(columns));
    return *this;
}

// The order counts, as the first column that a row has is the one read. The list must not be
// empty, since the check reports a row without any of them at its first name.
TableRules::Section& TableRules::Section::Either(std::vector<std::string> columns) {
    Alternatives.push_back(std::move(columns));
    return *this;
}

TableRules::Section& TableRules::Section::Define(std::string column, std::string kind, bool unique) {
    Defines.push_back({.Column = std::move(column), .Kind = std::move(kind), .Unique = unique});
    return *this;
}

// An empty `NoteWithout` means that the section has no notes.
bool TableRules::Section::IsNote(const Json& row) const {
    return !NoteWithout.empty() && !row.contains(NoteWithout);
}

// The reference holds only until the next `AddSection`, which may move the sections as the vector
// grows. Finish describing one section before adding another.
TableRules::Section& TableRules::AddSection(std::string name) {
    return _sections.emplace_back(Section{.Name = std::move(name)});
}

void TableRules::Fix(const std::string& kind, const std::vector<std::string>& ids) {
    for (const std::string& id : ids) {
        _fixed.emplace_back(kind, id);
    }
}

/// One run of the check over one configuration.
struct TableRules::Pass {
    // The first three members are references, so the rules, the configuration and the places must
    // outlive the pass.
    const TableRules& Rules;
    const Json& Config;
    const Places& Where;
    IdIndex Ids;
    std::vector<TableFault> Faults;

    std::string FileOf(std::string_view section) const {
        return fmt::format("{}/{}.json", Where.ConfigFolder, section);
    }

    int LineOf(std::string_view section, std::size_t row) const {
        const auto lines = Where.RowLines.find(section);
        return lines != Where.RowLines.end() && row < lines->second.size() ? lines->second[row] : 1;
    }

    // Null for a missing or malformed section, which later steps skip without a word because
    // `CheckShape` has reported it.
    const Json* RowsOf(const Section& section) const {
        const Json* rows = FindMember(Config, section.Name);
        return rows && IsTable(*rows) ? rows : nullptr;
    }

    // A null `value` stands for a missing cell and leaves the value out of the message. Rows count
    // from 0 in the code and from 1 in the text, so index 2 is shown as "row 3".
    void ReportCell(const Section& section, std::size_t row, std::string_view column, const Json* value,
                    std::string_view problem) {
        const std::string shown = value ? fmt::format(", value {}", Quoted(*value)) : "";
        Faults.push_back({.File = FileOf(section.Name),
                          .Line = LineOf(section.Name, row),
                          .What = fmt::format("row {}, column \"{}\"{}: {}", row + 1, column, shown, problem)});
    }

    void CollectIds() {
        // Fixed ids go in first and have no place, so a row that gives one of them again is not
        // reported as a duplicate.
        for (const auto& [kind, id] : Rules._fixed) {
            Ids.Add(kind, id);
        }
        for (const Section& section : Rules._sections) {
            if (const Json* rows = RowsOf(section)) {
                for (std::size_t row = 0; row < rows->size(); ++row) {
                    CollectRowIds(section, row, (*rows)[row]);
                }
            }
        }
    }

    void CollectRowIds(const Section& section, std::size_t row, const Json& cells) {
        // A column that defines two kinds repeats an id once, as one mistake.
        std::set<std::string> repeated;
        if (section.IsNote(cells)) {
            return;
        }
        for (const auto& [column, kind, unique] : section.Defines) {
            const Json* cell = FindMember(cells, column);
            // Only texts give ids; a number in such a column adds nothing to the index.
            if (!cell || !cell->is_string()) {
                continue;
            }
            for (const std::string& id : Split(cell->get<std::string>(), ',')) {
                const auto first = Ids.PlaceOf(kind, id);
                // Each id is looked up before it is added, so "a,a" in one cell is a duplicate
                // too, and the fault names the cell's own row. Where `unique` is false, a repeat
                // goes to `Add`, which keeps the first place.
                if (first && unique) {
                    // The key leaves out the kind: if column "Id" defines two kinds and "x" is
                    // taken in both, the first reports it and the second finds "Id,x" in the set.
                    if (repeated.insert(column + "," + id).second) {
                        ReportCell(section, row, column, cell, DuplicateOf(kind, id, *first, section));
                    }
                } else {
                    Ids.Add(kind, id, IdIndex::Place{.Section = section.Name, .Row = row});
                }
            }
        }
    }

    static std::string DuplicateOf(const std::string& kind, const std::string& id, const IdIndex::Place& first,
                                   const Section& section) {
        const std::string where = first.Section == section.Name
                                      ? fmt::format("row {}", first.Row + 1)
                                      : fmt::format("row {} of \"{}\"", first.Row + 1, first.Section);
        return fmt::format("Duplicate {} '{}': {} has it already", kind, id, where);
    }

    /// A section that is missing or has too few or too many rows is named before anything else, since faults that
    /// follow from it, such as an id that other sections name, would otherwise hide it.
    void CheckShape(const Section& section) {
        // Looks the member up itself, as `RowsOf` would not tell a missing section from a
        // malformed one.
        const Json* rows = FindMember(Config, section.Name);
        if (!rows || !IsTable(*rows)) {
            Faults.push_back({.File = FileOf(section.Name),
                              .What = rows ? "The file is not an array of rows" : "The file is missing"});
            return;
        }
        if (rows->size() < section.MinimumRows) {
            Faults.push_back({.File = FileOf(section.Name),
                              .What = fmt::format("The section needs at least {} row{}", section.MinimumRows,
                                                  section.MinimumRows == 1 ? "" : "s")});
        }
        if (section.MaximumRows && rows->size() > *section.MaximumRows) {
            // The limit is also the index of the first row too many: with a limit of 3 and five
            // rows, index 3 is reported as "row 4", once for all the surplus. Notes count as rows
            // here.
            const std::size_t row = *section.MaximumRows;
            Faults.push_back(
                {.File = FileOf(section.Name),
                 .Line = LineOf(section.Name, row),
                 .What = fmt::format("row {}: Only the first {} of this section's rows are read", row + 1, row)});
        }
    }

    void CheckRows(const Section& section) {
        if (const Json* rows = RowsOf(section)) {
            for (std::size_t row = 0; row < rows->size(); ++row) {
                CheckRow(section, row, (*rows)[row]);
            }
        }
    }

    void CheckRow(const Section& section, std::size_t row, const Json& cells) {
        if (section.IsNote(cells)) {
            return;
        }
        for (const auto& [name, value] : cells.items()) {
            // Only `Columns` is searched, so a column named in `Group`, `Either` or `Define` must
            // also be given to `Add`, or its cells are reported as unknown.
            if (std::ranges::none_of(section.Columns, [&](const Column& column) { return column.Name == name; })) {
                ReportCell(section, row, name, &value, "There is no such column in this section");
            }
        }
        for (const Column& column : section.Columns) {
            CheckCell(section, row, cells, column);
        }
        for (const auto& group : section.Groups) {
            CheckGroup(section, row, cells, group);
        }
        for (const auto& alternatives : section.Alternatives) {
            CheckAlternatives(section, row, cells, alternatives);
        }
    }

    void CheckCell(const Section& section, std::size_t row, const Json& cells, const Column& column) {
        // A cell that holds null is present: it satisfies `Required` and goes on to the rule.
        const Json* value = FindMember(cells, column.Name);
        if (!value) {
            if (column.Required) {
                ReportCell(section, row, column.Name, nullptr, "The column is required");
            }
            return;
        }
        // Calling an empty `std::function` would throw. The view given to a rule holds references,
        // so a rule must not keep it after it returns.
        if (column.Rule) {
            if (const auto problem = column.Rule({.Key = column.Name,
                                                  .Value = *value,
                                                  .Row = cells,
                                                  .Section = section.Name,
                                                  .RowIndex = row,
                                                  .Config = Config,
                                                  .Ids = Ids})) {
                ReportCell(section, row, column.Name, value, *problem);
            }
        }
    }

    void CheckGroup(const Section& section, std::size_t row, const Json& cells, const std::vector<std::string>& group) {
        // A row with none of the columns is fine. With the group A, B, C and only B in the row, A
        // and C are each reported as required beside "B".
        const auto present = std::ranges::find_if(group, [&](const std::string& name) { return cells.contains(name); });
        if (present == group.end()) {
            return;
        }
        for (const std::string& name : group) {
            if (!cells.contains(name)) {
                ReportCell(section, row, name, nullptr, fmt::format("The column is required beside \"{}\"", *present));
            }
        }
    }

    void CheckAlternatives(const Section& section, std::size_t row, const Json& cells,
                           const std::vector<std::string>& alternatives) {
        const auto read =
            std::ranges::find_if(alternatives, [&](const std::string& name) { return cells.contains(name); });
        if (read == alternatives.end()) {
            ReportCell(section, row, alternatives.front(), nullptr,
                       fmt::format("The row needs one of \"{}\"", Join(alternatives, "\", \"")));
            return;
        }
        // Starts behind the column that is read, since those before it are known to be absent. Of
        // A, B, C with B and C in the row, only C is reported.
        for (auto ignored = std::next(read); ignored != alternatives.end(); ++ignored) {
            if (const Json* value = FindMember(cells, *ignored)) {
                ReportCell(section, row, *ignored, value,
                           fmt::format("The login reads \"{}\" and ignores this column beside it", *read));
            }
        }
    }

    // A misspelt section name shows up twice: here, and in `CheckShape` as the missing section
    // that was meant.
    void CheckUnknownSections() {
        for (const auto& [name, rows] : Config.items()) {
            if (std::ranges::none_of(Rules._sections, [&](const Section& section) { return section.Name == name; })) {
                Faults.push_back({.File = FileOf(name), .What = "There is no such section"});
            }
        }
    }
};

std::vector<TableFault> TableRules::Check(const Json& config, const Json& document, const Places& places) const {
    Pass pass{.Rules = *this, .Config = config, .Where = places};
    for (const Section& section : _sections) {
        pass.CheckShape(section);
    }
    pass.CollectIds();
    for (const Section& section : _sections) {
        pass.CheckRows(section);
    }
    pass.CheckUnknownSections();
    if (_documentRule) {
        _documentRule(document, config, pass.Ids, [&](std::string where, std::string what) {
            // No line is given, so it stays 1, and `where` tells the place instead.
            pass.Faults.push_back({.File = places.DocumentFile, .What = fmt::format("{}: {}", where, what)});
        });
    }
    // `Faults` is a member of a local, not a local itself, so without the move it would be copied.
    return std::move(pass.Faults);
}

// Three faults give the first one's text and "(and 2 more)"; none give an empty text.
std::string Summarise(const std::vector<TableFault>& faults) {
    if (faults.empty()) {
        return "";
    }
    const std::string first = faults.front().Text();
    return faults.size() == 1 ? first : fmt::format("{} (and {} more)", first, faults.size() - 1);
}

// The base is initialised before the members, so the message is built while `faults` is still
// whole, and only then is the list moved into `_faults`.
ContentFaultsError::ContentFaultsError(std::vector<TableFault> faults)
    : JsonError([&] {
          std::string lines = fmt::format("The content has {} fault(s):", faults.size());
          for (const TableFault& fault : faults) {
              lines += "\n" + fault.Text();
          }
          return lines;
      }()),
      _faults(std::move(faults)) {}

} // namespace Platform
