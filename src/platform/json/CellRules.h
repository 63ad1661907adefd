#pragma once

#include "platform/json/TableRules.h"

#include <climits>

/// The rules that cells of any table follow: numbers, texts, ids of a kind, and rules that look at the rest of the row
/// or at earlier rows. Each gives what is wrong, or nothing.
namespace Platform::CellRules {

using Rule = TableRules::CellRule;
using Section = TableRules::Section;

inline constexpr bool Required = true;
inline constexpr bool Optional = false;

/// What is wrong with a whole number, given as a JSON number or as a text that reads as one.
std::optional<std::string> CheckWhole(const Json& value, int minimum, int maximum);

/// A whole number within a range.
Rule Whole(int minimum, int maximum = INT_MAX);

/// A count that must be above 0.
Rule Positive();

/// A number within a range; the minimum itself may be excluded.
Rule Number(float minimum, float maximum, bool minimumAllowed = true);

/// What is wrong with a text that must be filled.
std::optional<std::string> CheckText(const Json& value);

/// A filled text.
Rule Text();

/// True or false.
Rule Flag();

/// One of the texts given.
Rule OneOf(std::vector<std::string> allowed);

/// Checks each of the ids in a text, "a,b" when `isList`, against the first kind that has it.
std::optional<std::string> CheckIds(const CellView& cell, const std::vector<std::string>& kinds, bool isList);

/// An id of one of those kinds.
Rule Id(std::vector<std::string> kinds);

/// Ids of one of those kinds, joined by commas.
Rule Ids(std::vector<std::string> kinds);

/// Both rules hold; the first fault is the one named.
Rule Both(Rule first, Rule second);

/// Fails when the row lacks `column`.
Rule Beside(std::string column, std::string problem);

/// A rule chosen by the text of another column of the row; none when that text is not one of the choices, which the
/// other column reports.
Rule ByColumn(std::string column, std::vector<std::pair<std::string, Rule>> choices);

/// Whether an earlier row of the section has the same cells in these columns.
bool HasEarlierRowLike(const CellView& cell, const std::vector<std::string>& columns);

/// No earlier row of the section has the same cells in these columns.
Rule OnceEach(std::vector<std::string> columns);

/// Adds each column with its rule, all required or all optional.
void AddColumns(Section& section, std::initializer_list<std::pair<std::string, Rule>> columns, bool required);

} // namespace Platform::CellRules
