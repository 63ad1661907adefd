#pragma once

#include "platform/assets/Asset.h"
#include "platform/reflection/TypeBuilder.h"

#include <filesystem>
#include <map>
#include <set>

namespace Platform {

class AssetIndex;
class DocumentStore;
struct AssetFile;

/// Loads what ships with the game, by path and kind, and shares it until it is released. A path is a file's place under
/// an asset folder, less its extension. Only what the index holds can be reached. Main thread only.
///
/// A file that cannot be read costs only itself. For a kind that has a stand-in (a picture, a sound, an animation), the
/// fault is logged once as an error, with the file, its line and the cause, and the stand-in takes the file's place
/// from then on; what asked goes on as if the file held nothing. Any other kind throws `AssetError`, and whoever asked
/// gives up what needed it.
class AssetLibrary final : public Object {
public:
    /// Makes an asset from a file that is not XML.
    using Importer = std::function<std::shared_ptr<Asset>(const std::filesystem::path& file)>;
    /// Makes an asset of a kind that shows, plays or moves nothing.
    using StandIn = std::function<std::shared_ptr<Asset>()>;

    struct Entry {
        std::string Path;
        std::filesystem::path File;
    };

    /// A file in a later folder hides the same file in an earlier one.
    AssetLibrary(Handle<TypeRegistry> types, const std::vector<std::filesystem::path>& folders);
    ~AssetLibrary() override;

    /// `extension` includes its dot.
    void AddImporter(std::string extension, const Type& kind, Importer importer);

    /// What stands in for a missing or unreadable file of exactly this kind.
    void AddStandIn(const Type& kind, StandIn make);
    bool HasStandIn(const Type& kind) const { return _standInMakers.contains(&kind); }

    /// Throws `AssetError` when it is missing or malformed, unless its kind has a stand-in.
    template <class T>
    std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(Load(path, TypeOf<T>()));
    }

    /// Null when it is missing; a malformed one gives its kind's stand-in, or else throws.
    template <class T>
    std::shared_ptr<T> TryLoad(std::string_view path) {
        return std::static_pointer_cast<T>(TryLoad(path, TypeOf<T>()));
    }

    /// Builds nothing.
    template <class T>
    bool Exists(std::string_view path) {
        return FindFile(path, TypeOf<T>()) != nullptr;
    }

    /// Whether it is made, so that loading it now would cost nothing. Builds nothing; a file whose kind cannot be
    /// read still throws.
    template <class T>
    bool IsLoaded(std::string_view path) {
        return IsLoaded(path, TypeOf<T>());
    }

    /// What the file holds as it was written, for a check to look into: null when it is missing, or when a stand-in
    /// covers it. The stand-in's fault is told once; what the stand-in lacks is no further fault.
    template <class T>
    std::shared_ptr<T> TryLoadAsWritten(std::string_view path) {
        return std::static_pointer_cast<T>(TryLoadAsWritten(path, TypeOf<T>()));
    }

    std::shared_ptr<Asset> Load(std::string_view path, const Type& kind);
    std::shared_ptr<Asset> TryLoad(std::string_view path, const Type& kind);
    std::shared_ptr<Asset> TryLoadAsWritten(std::string_view path, const Type& kind);
    bool IsLoaded(std::string_view path, const Type& kind);

    /// The stand-in for the file at `path`, which cannot be read for the reason that `fault` gives ("file:line:
    /// cause"). The fault is logged the first time; later calls give the same stand-in. The kind must have one.
    std::shared_ptr<Asset> StandInFor(std::string_view path, const Type& kind, const std::string& fault);

    /// Each fault that a stand-in covers, once, in the order met.
    const std::vector<std::string>& StoodInFaults() const { return _stoodInFaults; }

    /// Theme files, by path with extension, that must be there for any template to be built.
    void RequireThemes(std::vector<std::string> names);

    /// The text of a data file that needs no importer, by its path with extension; absent when there is none.
    std::optional<std::string> ReadText(std::string_view fileName) const;

    /// Builds an asset from the text of a file that is not in the index. `name` stands for the file in messages.
    std::shared_ptr<Asset> Parse(std::string_view xml, std::string name);

    /// Every file that holds an asset, for checking them all.
    std::vector<Entry> Entries() const;
    std::shared_ptr<Asset> Load(const Entry& entry);

    /// Forgets the assets that nothing else holds, and that nothing asked for or held at the call before, with what
    /// only they held: what one scene let go of is still there for the next, which is often the same one coming back.
    void ReleaseUnused();

private:
    struct Import {
        const Type* Kind;
        Importer Make;
    };

    std::shared_ptr<Asset> LoadFound(std::string_view path, const Type& kind);
    const AssetFile* FindFile(std::string_view path, const Type& kind);
    const Type* KindOf(const AssetFile& file);
    std::shared_ptr<Asset> LoadFile(const AssetFile& file);
    std::shared_ptr<Asset> Build(const AssetFile& file);
    /// The loaded assets that nothing else holds.
    std::set<const AssetFile*> Unheld() const;

    Handle<TypeRegistry> _types;
    std::unique_ptr<AssetIndex> _index;
    std::unique_ptr<DocumentStore> _documents;
    std::map<std::string, Import> _importers;
    std::map<const AssetFile*, const Type*> _kinds;
    /// Null while the file is being loaded.
    std::map<const AssetFile*, std::shared_ptr<Asset>> _loaded;
    /// Those that nothing else held at the last release, and those asked for since.
    std::set<const AssetFile*> _idle;
    std::set<const AssetFile*> _askedFor;
    std::map<const Type*, StandIn> _standInMakers;
    /// By path and kind; kept for the whole run, so that a bad file is neither read nor reported again.
    std::map<std::pair<std::string, const Type*>, std::shared_ptr<Asset>> _standIns;
    std::vector<std::string> _stoodInFaults;
};

} // namespace Platform
