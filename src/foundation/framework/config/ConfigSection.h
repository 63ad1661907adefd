#pragma once

#include "foundation/Namespaces.h"
#include "platform/json/CellNumbers.h"
#include "platform/json/JsonConvert.h"

#include <vector>

namespace Tolvane::Weyrholt::Client {

/// The configuration is not as the game needs it. The message tells its author where to look.
class ConfigError : public FormatError {
public:
    using FormatError::FormatError;
};

/// One row of a configuration section. It is a view, good for as long as the login data that it came from.
/// `T` is `int`, `std::int64_t` or `float`, read as the authoring check reads a number (`ReadWholeNumber`,
/// `ReadNumber`), or any other type that `FromJson` reads: `bool`, `std::string` or an id.
class ConfigRow {
public:
    ConfigRow(std::string section, std::size_t index, const Json& cells);

    bool Has(std::string_view key) const;

    /// A missing or malformed cell is a `ConfigError` that names the section, the row and the key.
    template <class T>
    T Get(std::string_view key) const {
        const Json& cell = Cell(key);
        if constexpr (std::same_as<T, int> || std::same_as<T, std::int64_t>) {
            return ReadOrFail(key, ReadWholeNumber<T>(cell), "The value is not a whole number");
        } else if constexpr (std::same_as<T, float>) {
            return ReadOrFail(key, ReadNumber(cell), "The value is not a number");
        } else {
            static_assert(std::same_as<T, bool> || !(std::is_arithmetic_v<T> || std::is_enum_v<T>),
                          "A number of the configuration is read as the authoring check reads it: int, int64 or float");
            try {
                return FromJson<T>(cell);
            } catch (const FormatError& error) {
                Fail(key, error.what());
            }
        }
    }

    /// Absent when the cell is missing or null.
    template <class T>
    std::optional<T> Find(std::string_view key) const {
        return Has(key) && !Cell(key).is_null() ? std::optional<T>(Get<T>(key)) : std::nullopt;
    }

    const Json& Cell(std::string_view key) const;
    const Json& Cells() const { return *_cells; }

    /// Throws the `ConfigError` for a cell that breaks a rule of the caller's.
    [[noreturn]] void Fail(std::string_view key, std::string_view problem) const;

private:
    template <class T>
    T ReadOrFail(std::string_view key, std::optional<T> value, std::string_view problem) const {
        if (!value) {
            Fail(key, problem);
        }
        return *value;
    }

    std::string ShownValue(std::string_view key) const;

    std::string _section;
    std::size_t _index;
    const Json* _cells;
};

/// One section of the login's configuration: its rows, in order.
class ConfigSection {
public:
    ConfigSection() = default;
    /// Throws `ConfigError` unless `config` has a member of that name which is an array of objects.
    ConfigSection(const Json& config, std::string name);
    ConfigSection(Json&& config, std::string name) = delete;

    const std::string& Name() const { return _name; }
    auto begin() const { return _rows.begin(); }
    auto end() const { return _rows.end(); }
    std::size_t size() const { return _rows.size(); }
    /// Throws `ConfigError` when the section is too short.
    const ConfigRow& operator[](std::size_t index) const;

    /// The "_Value" of the row with that "_ParamName". Every row must have a name of its own.
    template <class T>
    T Parameter(std::string_view name) const {
        return ParameterRow(name).Get<T>("_Value");
    }

private:
    const ConfigRow& ParameterRow(std::string_view name) const;

    std::string _name;
    std::vector<ConfigRow> _rows;
};

} // namespace Tolvane::Weyrholt::Client
