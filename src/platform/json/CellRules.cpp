/*
 * Builds the checks for table cells, each a function that gives an error text or nothing. The
 * `Check` functions judge a value directly, and factories wrap them or their own tests in rules.
 * Rules hold their limits and lists by value, so they outlive the call that made them. Some look
 * past the cell, at its row, at earlier rows or at the known ids.
 */
#include "platform/json/CellRules.h"

#include "platform/core/Text.h"
#include "platform/json/CellNumbers.h"

#include <fmt/format.h>

namespace Platform::CellRules {

std::optional<std::string> CheckWhole(const Json& value, int minimum, int maximum) {
    const auto number = ReadWholeNumber(value);
    if (!number) {
        return "The value is not a whole number";
    }
    if (*number < minimum) {
        return fmt::format("The value must be {} or more", minimum);
    }
    if (*number > maximum) {
        return fmt::format("The value must be {} or less", maximum);
    }
    return std::nullopt;
}

Rule Whole(int minimum, int maximum) {
    return [=](const CellView& cell) { return CheckWhole(cell.Value, minimum, maximum); };
}

Rule Positive() {
    return Whole(1);
}

Rule Number(float minimum, float maximum, bool minimumAllowed) {
    return [=](const CellView& cell) -> std::optional<std::string> {
        const auto number = ReadNumber(cell.Value);
        if (!number) {
            return "The value is not a number";
        }
        // The maximum is always allowed. With 0, 1 and `minimumAllowed` false, 0 fails while 0.5
        // and 1 pass.
        if (*number < minimum || (!minimumAllowed && *number == minimum) || *number > maximum) {
            return fmt::format("The value must be from {}{} to {}", minimumAllowed ? "" : "more than ", minimum,
                               maximum);
        }
        return std::nullopt;
    };
}

std::optional<std::string> CheckText(const Json& value) {
    if (!value.is_string()) {
        return "The value is not a text";
    }
    if (value.get<std::string>().empty()) {
        return "The value is empty; leave the cell out instead";
    }
    return std::nullopt;
}

Rule Text() {
    return [](const CellView& cell) { return CheckText(cell.Value); };
}

Rule Flag() {
    return [](const CellView& cell) -> std::optional<std::string> {
        if (cell.Value.is_boolean()) {
            return std::nullopt;
        }
        return "The value is neither true nor false";
    };
}

Rule OneOf(std::vector<std::string> allowed) {
    return [allowed = std::move(allowed)](const CellView& cell) -> std::optional<std::string> {
        // The kind is tested first because reading a string out of another kind throws.
        if (cell.Value.is_string() && std::ranges::count(allowed, cell.Value.get<std::string>()) > 0) {
            return std::nullopt;
        }
        return fmt::format("The value must be one of {}", Join(allowed, ", "));
    };
}

std::optional<std::string> CheckIds(const CellView& cell, const std::vector<std::string>& kinds, bool isList) {
    // Must come first: it ensures that the value is a string, which the read below relies on.
    if (const auto problem = CheckText(cell.Value)) {
        return problem;
    }
    const auto text = cell.Value.get<std::string>();
    // Without `isList` a comma is part of the id: "a,b" is looked up whole, not as "a" and "b".
    for (const std::string& id : isList ? Split(text, ',') : std::vector{text}) {
        // One kind that has the id is enough, and ids in one list may be of different kinds. The
        // first unknown id ends the check.
        if (std::ranges::none_of(kinds, [&](const std::string& kind) { return cell.Ids.Has(kind, id); })) {
            return fmt::format("There is no {} '{}'", Join(kinds, " or "), id);
        }
    }
    return std::nullopt;
}

Rule Id(std::vector<std::string> kinds) {
    return [kinds = std::move(kinds)](const CellView& cell) { return CheckIds(cell, kinds, false); };
}

Rule Ids(std::vector<std::string> kinds) {
    return [kinds = std::move(kinds)](const CellView& cell) { return CheckIds(cell, kinds, true); };
}

// The second rule does not run after a fault in the first, so it may rely on what the first has
// checked.
Rule Both(Rule first, Rule second) {
    return [=](const CellView& cell) {
        auto problem = first(cell);
        return problem ? problem : second(cell);
    };
}

// Only the column's presence counts: a null there passes, and the cell's own value is not looked
// at.
Rule Beside(std::string column, std::string problem) {
    return [=](const CellView& cell) -> std::optional<std::string> {
        return cell.Row.contains(column) ? std::nullopt : std::optional(problem);
    };
}

// Choices are tried in order and the first match decides, so a repeated text never reaches its
// later rule. A chooser that is absent or not a string matches nothing.
Rule ByColumn(std::string column, std::vector<std::pair<std::string, Rule>> choices) {
    return [=](const CellView& cell) -> std::optional<std::string> {
        const Json* chooser = FindMember(cell.Row, column);
        for (const auto& [value, rule] : choices) {
            if (chooser && chooser->is_string() && chooser->get<std::string>() == value) {
                return rule(cell);
            }
        }
        return std::nullopt;
    };
}

// Only rows above this one are compared, so if rows 0 and 2 match, row 2 alone reports it.
// Checking a whole section this way takes time that grows with the square of its rows.
bool HasEarlierRowLike(const CellView& cell, const std::vector<std::string>& columns) {
    const Json* rows = FindMember(cell.Config, cell.Section);
    for (std::size_t row = 0; rows && row < cell.RowIndex; ++row) {
        const auto isSame = [&](const std::string& column) {
            const Json* earlier = FindMember((*rows)[row], column);
            const Json* here = FindMember(cell.Row, column);
            // A column absent from either row makes them differ, so incomplete rows are not
            // duplicates. JSON equality applies: 1 equals 1.0 but not "1".
            return earlier && here && *earlier == *here;
        };
        if (std::ranges::all_of(columns, isSame)) {
            return true;
        }
    }
    return false;
}

Rule OnceEach(std::vector<std::string> columns) {
    return [=](const CellView& cell) -> std::optional<std::string> {
        if (HasEarlierRowLike(cell, columns)) {
            return fmt::format("Duplicate: an earlier row has the same {}", Join(columns, " and "));
        }
        return std::nullopt;
    };
}

void AddColumns(Section& section, std::initializer_list<std::pair<std::string, Rule>> columns, bool required) {
    for (const auto& [name, rule] : columns) {
        section.Add(name, required, rule);
    }
}

} // namespace Platform::CellRules
