#pragma once

#include "platform/json/Json.h"

#include <filesystem>
#include <functional>
#include <map>
#include <vector>

namespace Platform {

/// One thing wrong with the content, shown to its author as "file:line: what".
struct TableFault {
    std::string File;
    int Line = 1;
    std::string What;

    std::string Text() const;
};

/// Reads a file of tables: an array of rows. Where each row begins is kept, since a fault must name its line.
struct TableFile {
    Json Rows = Json::array();
    std::vector<int> Lines;

    /// Throws `JsonError` when the text is no JSON or no array of objects.
    static TableFile Parse(const std::string& text);
};

/// The ids of each kind that the content defines or the game fixes, such as "stat" or "place".
class IdIndex {
public:
    /// Where a row gave an id.
    struct Place {
        std::string Section;
        std::size_t Row = 0;
    };

    /// Only the first place counts. An id that the game fixes has none.
    void Add(const std::string& kind, const std::string& id, std::optional<Place> place = std::nullopt);
    bool Has(const std::string& kind, const std::string& id) const;
    /// Absent when no row gave the id.
    std::optional<Place> PlaceOf(const std::string& kind, const std::string& id) const;

private:
    std::map<std::string, std::map<std::string, std::optional<Place>>, std::less<>> _ids;
};

/// What a rule of a cell can see: the cell, its row and where that lies, the whole configuration and every id.
struct CellView {
    const std::string& Key;
    const Json& Value;
    const Json& Row;
    const std::string& Section;
    std::size_t RowIndex;
    const Json& Config;
    const IdIndex& Ids;
};

/// The description of every section of a configuration: its columns, what each may hold, which ids it defines and
/// which it names. `Check` lists every fault at once, so that an author mends them in one go.
class TableRules {
public:
    /// Says what is wrong with a cell, or nothing.
    using CellRule = std::function<std::optional<std::string>(const CellView&)>;
    /// For a document that is no table; `report` takes where in it the fault lies and what it is.
    using DocumentRule = std::function<void(const Json& document, const Json& config, const IdIndex& ids,
                                            const std::function<void(std::string where, std::string what)>& report)>;

    struct Column {
        std::string Name;
        bool Required = false;
        CellRule Rule;
    };

    struct Section {
        std::string Name;
        std::vector<Column> Columns;
        /// Columns that stand together: a row with one of them needs all of them.
        std::vector<std::vector<std::string>> Groups;
        /// Columns that stand in for one another: a row needs one of them, and the login reads the first that it has.
        std::vector<std::vector<std::string>> Alternatives;
        /// A column whose ids are of a kind; a list of ids when the cell is "a,b".
        struct Definition {
            std::string Column;
            std::string Kind;
            /// Whether an id may be given once only, as a row's own id is.
            bool Unique = true;
        };
        std::vector<Definition> Defines;
        /// When not empty, a row without this column is a note for the author, which the game skips, and so does the
        /// check.
        std::string NoteWithout;
        std::size_t MinimumRows = 0;
        /// Rows past this one are never read.
        std::optional<std::size_t> MaximumRows;

        Section& Add(std::string column, bool required, CellRule rule);
        Section& Group(std::vector<std::string> columns);
        Section& Either(std::vector<std::string> columns);
        Section& Define(std::string column, std::string kind, bool unique = true);

        bool IsNote(const Json& row) const;
    };

    /// Where the files lie, so that faults name them: the configuration's row lines by section.
    struct Places {
        std::string ConfigFolder = "config";
        std::string DocumentFile;
        std::map<std::string, std::vector<int>, std::less<>> RowLines;
    };

    Section& AddSection(std::string name);
    /// Ids that the game itself knows, such as the days of the week.
    void Fix(const std::string& kind, const std::vector<std::string>& ids);
    void SetDocumentRule(DocumentRule rule) { _documentRule = std::move(rule); }

    /// `config` has a member for each section; `document` is checked by the document rule.
    std::vector<TableFault> Check(const Json& config, const Json& document, const Places& places) const;

private:
    struct Pass;

    std::vector<Section> _sections;
    std::vector<std::pair<std::string, std::string>> _fixed;
    DocumentRule _documentRule;
};

/// Gives the first fault and how many follow, for a message that has room for one line.
std::string Summarise(const std::vector<TableFault>& faults);

/// The content failed its check. `what()` lists every fault, a line each.
class ContentFaultsError : public JsonError {
public:
    explicit ContentFaultsError(std::vector<TableFault> faults);

    const std::vector<TableFault>& Faults() const { return _faults; }

private:
    std::vector<TableFault> _faults;
};

} // namespace Platform
