/*
 * Reads the backend's content from a folder and collects faults instead of stopping at the first.
 * Load takes a Reader through the sections, then the new player's state, then Finish, which throws
 * the whole list or gives the content away. Check is a separate step that holds loaded content
 * against rules.
 */
#include "backend/Content.h"

#include "platform/device/Files.h"

#include <fmt/format.h>

#include <set>

namespace Duskmere::Backend {
namespace {

using namespace Platform;
namespace fs = std::filesystem;

/// A file that cannot be read costs only itself: the others are read on, so that every such fault is listed.
class Reader {
public:
    explicit Reader(const fs::path& folder) {
        _content.Places = {.ConfigFolder = (folder / "config").string(),
                           .DocumentFile = (folder / "new-player.json").string()};
    }

    void ReadSections(const fs::path& folder) {
        std::error_code error;
        const bool isFolder = fs::is_directory(folder, error);
        if (error) {
            _faults.push_back({.File = folder.string(), .What = "The folder cannot be read: " + error.message()});
            return;
        }
        if (!isFolder) {
            _faults.push_back({.File = folder.string(), .What = "There is no configuration folder here"});
            return;
        }
        // A directory is listed in no particular order; the set sorts the paths, so faults come
        // out in the same order on each run.
        std::set<fs::path> files;
        // Uses increment because ++ would throw on failure; here a failed step sets the error and
        // ends the loop.
        for (auto entry = fs::directory_iterator(folder, error); !error && entry != fs::directory_iterator();
             entry.increment(error)) {
            files.insert(entry->path());
        }
        if (error) {
            _faults.push_back({.File = folder.string(), .What = "The folder cannot be read: " + error.message()});
            return;
        }
        for (const fs::path& file : files) {
            if (file.extension() == ".json") {
                ReadSection(file);
            }
        }
    }

    void ReadNewPlayer(const fs::path& file) {
        Guard(file, [&] { _content.NewPlayer = AsObject(ParseJson(ReadFile(file))); });
    }

    // Must come last and only once, since it moves the faults or the content out.
    Content Finish() {
        if (!_faults.empty()) {
            throw ContentFaultsError(std::move(_faults));
        }
        return std::move(_content);
    }

private:
    void ReadSection(const fs::path& file) {
        Guard(file, [&] {
            TableFile table = TableFile::Parse(ReadFile(file));
            // The file's stem is the key for both rows and lines: "heroes.json" fills "heroes".
            // Parsing comes first, so a malformed file adds neither.
            _content.Config[file.stem().string()] = std::move(table.Rows);
            _content.Places.RowLines[file.stem().string()] = std::move(table.Lines);
        });
    }

    // Only JSON and input errors become faults; other exceptions leave Load at once.
    void Guard(const fs::path& file, const std::function<void()>& read) {
        try {
            read();
        } catch (const JsonError& error) {
            _faults.push_back({.File = file.string(), .What = error.what()});
        } catch (const IoError& error) {
            _faults.push_back({.File = file.string(), .What = error.what()});
        }
    }

    // Starts as an object, so a folder without sections yields an empty object and not null.
    Content _content{.Config = Json::object()};
    std::vector<TableFault> _faults;
};

} // namespace

Content Content::Load(const fs::path& folder) {
    Reader reader(folder);
    reader.ReadSections(folder / "config");
    reader.ReadNewPlayer(folder / "new-player.json");
    return reader.Finish();
}

std::vector<TableFault> Content::Check(const TableRules& rules) const {
    return rules.Check(Config, NewPlayer, Places);
}

} // namespace Duskmere::Backend
