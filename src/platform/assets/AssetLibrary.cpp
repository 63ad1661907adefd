#include "platform/assets/AssetLibrary.h"

#include "platform/assets/AssetBuilder.h"
#include "platform/assets/AssetIndex.h"
#include "platform/assets/DocumentStore.h"
#include "platform/core/Faults.h"
#include "platform/core/Log.h"
#include "platform/reflection/TypeRegistry.h"

namespace Platform {

// The index is declared, and so made, before the document store, which keeps a reference to it.
AssetLibrary::AssetLibrary(Handle<TypeRegistry> types, const std::vector<std::filesystem::path>& folders)
    : _types(std::move(types)), _index(std::make_unique<AssetIndex>(folders)),
      _documents(std::make_unique<DocumentStore>(*_index)) {}

AssetLibrary::~AssetLibrary() = default;

void AssetLibrary::AddImporter(std::string extension, const Type& kind, Importer importer) {
    // Load<T> casts without a check on the strength of this kind, so the importer must make assets
    // of it or of a kind derived from it.
    _importers[std::move(extension)] = {&kind, std::move(importer)};
}

void AssetLibrary::AddStandIn(const Type& kind, StandIn make) {
    _standInMakers[&kind] = std::move(make);
}

std::shared_ptr<Asset> AssetLibrary::Load(std::string_view path, const Type& kind) {
    if (auto asset = TryLoad(path, kind)) {
        return asset;
    }
    const std::string fault = Format("There is no {0} '{1}'", kind, path);
    if (HasStandIn(kind)) {
        return StandInFor(path, kind, fault);
    }
    throw AssetError(fault);
}

std::shared_ptr<Asset> AssetLibrary::TryLoad(std::string_view path, const Type& kind) {
    if (!HasStandIn(kind)) {
        return LoadFound(path, kind);
    }
    if (const auto standIn = _standIns.find({std::string(path), &kind}); standIn != _standIns.end()) {
        return standIn->second;
    }
    try {
        return LoadFound(path, kind);
    } catch (const std::exception& fault) {
        return StandInFor(path, kind, fault.what());
    }
}

std::shared_ptr<Asset> AssetLibrary::TryLoadAsWritten(std::string_view path, const Type& kind) {
    std::shared_ptr<Asset> asset = TryLoad(path, kind);
    return _standIns.contains({std::string(path), &kind}) ? nullptr : asset;
}

std::shared_ptr<Asset> AssetLibrary::StandInFor(std::string_view path, const Type& kind, const std::string& fault) {
    const auto [entry, isNew] = _standIns.try_emplace({std::string(path), &kind});
    if (isNew) {
        entry->second = _standInMakers.at(&kind)();
        entry->second->FinishLoading(std::string(path));
        _stoodInFaults.push_back(fault);
        Log::Error(Format("{0} (an empty {1} stands in for '{2}')", fault, kind, path));
    }
    return entry->second;
}

bool AssetLibrary::IsLoaded(std::string_view path, const Type& kind) {
    if (_standIns.contains({std::string(path), &kind})) {
        return true;
    }
    const AssetFile* file = FindFile(path, kind);
    const auto loaded = file ? _loaded.find(file) : _loaded.end();
    // An entry that is still null is being built and counts as not loaded. Asking here does not
    // enter _askedFor, so it keeps nothing from being released.
    return loaded != _loaded.end() && loaded->second;
}

void AssetLibrary::RequireThemes(std::vector<std::string> names) {
    _documents->RequireThemes(std::move(names));
}

std::optional<std::string> AssetLibrary::ReadText(std::string_view fileName) const {
    const auto found = _index->Files().find(fileName);
    return found == _index->Files().end() ? std::nullopt : std::optional(AssetIndex::Read(found->second));
}

std::shared_ptr<Asset> AssetLibrary::Parse(std::string_view xml, std::string name) {
    // The result is not entered in _loaded: each call builds a new asset, and ReleaseUnused never
    // touches it.
    const Element root = _documents->Expand(Element::Parse(std::string(xml), std::move(name)), *_types);
    auto asset = AssetBuilder(*_types, *this).Build(root);
    asset->FinishLoading("");
    return asset;
}

std::vector<AssetLibrary::Entry> AssetLibrary::Entries() const {
    std::vector<Entry> entries;
    for (const auto& [name, file] : _index->Files()) {
        if (file.IsXml() ? !file.IsTheme() : _importers.contains(file.File.extension())) {
            entries.push_back({file.Path, file.File});
        }
    }
    return entries;
}

std::shared_ptr<Asset> AssetLibrary::Load(const Entry& entry) {
    for (const AssetFile* file : _index->At(entry.Path)) {
        if (file->File == entry.File) {
            return LoadFile(*file);
        }
    }
    throw AssetError(Format("There is no asset '{0}'", entry.Path));
}

void AssetLibrary::ReleaseUnused() {
    _documents->Forget();
    // Taken before anything is erased, to tell assets that were already free from those that this
    // call frees. An asset let go before call 1 is in idle but not yet in _idle, so it stays; at
    // call 2 it is in both and goes, unless a load in between put it in _askedFor.
    const std::set<const AssetFile*> idle = Unheld();
    const auto mayGo = [this](const AssetFile* file) { return !_askedFor.contains(file); };
    std::erase_if(_loaded, [&](const auto& entry) {
        return idle.contains(entry.first) && _idle.contains(entry.first) && mayGo(entry.first);
    });
    // An asset that goes may have been the last to hold another.
    while (std::erase_if(_loaded, [&](const auto& entry) {
               // A count of 1 outside idle means that an asset just erased was its last other
               // holder. Each round can free more, so the loop runs until one erases nothing.
               return entry.second.use_count() == 1 && !idle.contains(entry.first) && mayGo(entry.first);
           }) > 0) {
    }
    _idle = Unheld();
    _askedFor.clear();
}

std::set<const AssetFile*> AssetLibrary::Unheld() const {
    std::set<const AssetFile*> unheld;
    for (const auto& [file, asset] : _loaded) {
        // The one share is the map's own. A null entry counts 0, so a file that is being built is
        // never released.
        if (asset.use_count() == 1) {
            unheld.insert(file);
        }
    }
    return unheld;
}

std::shared_ptr<Asset> AssetLibrary::LoadFound(std::string_view path, const Type& kind) {
    const AssetFile* file = FindFile(path, kind);
    return file ? LoadFile(*file) : nullptr;
}

/// A file whose kind cannot be read is passed over when another at the path is of the kind: a damaged clip beside a
/// template costs only the clip. When none is, the first such fault is thrown, since it may be the one wanted.
const AssetFile* AssetLibrary::FindFile(std::string_view path, const Type& kind) {
    std::exception_ptr unreadable;
    for (const AssetFile* file : _index->At(path)) {
        try {
            // Themes and files without an importer have no kind and are passed over.
            if (const Type* held = KindOf(*file); held && kind.IsAssignableFrom(*held)) {
                return file;
            }
        } catch (const AssetError&) {
            unreadable = unreadable ? unreadable : std::current_exception();
        }
    }
    if (unreadable) {
        std::rethrow_exception(unreadable);
    }
    return nullptr;
}

const Type* AssetLibrary::KindOf(const AssetFile& file) {
    if (!file.IsXml()) {
        const auto importer = _importers.find(file.File.extension());
        return importer == _importers.end() ? nullptr : importer->second.Kind;
    }
    // Stays null when the lookup below throws, so a damaged file is tried again. A kind once found
    // outlasts the parsed document, which ReleaseUnused forgets.
    const Type*& kind = _kinds[&file];
    if (!kind && !file.IsTheme()) {
        const std::string rootName = _documents->RootNameOf(file);
        kind = AssetBuilder::KindOf(rootName, *_types);
        if (!kind) {
            throw AssetError(_documents->Read(file).Where, Format("There is no type <{0}>", rootName));
        }
    }
    return kind;
}

std::shared_ptr<Asset> AssetLibrary::LoadFile(const AssetFile& file) {
    // The null entry marks the file as being built. When two files need each other, the second
    // request for the first one finds null and throws instead of recursing without end.
    const auto [entry, isNew] = _loaded.try_emplace(&file);
    _askedFor.insert(&file);
    if (!isNew && !entry->second) {
        throw InvalidOperationError(Format("'{0}' refers to itself", file.Path));
    }
    if (isNew) {
        try {
            // Nested loads add to the same map, which leaves `entry` valid, as std::map does not
            // move its entries.
            entry->second = Build(file);
        } catch (...) {
            // A marker left behind would make the next request claim that the file refers to
            // itself.
            _loaded.erase(entry);
            throw;
        }
    }
    return entry->second;
}

std::shared_ptr<Asset> AssetLibrary::Build(const AssetFile& file) {
    std::shared_ptr<Asset> asset;
    if (file.IsXml()) {
        asset = AssetBuilder(*_types, *this).Build(_documents->Expand(_documents->Read(file), *_types));
    } else {
        const SourceLocation origin{std::make_shared<const std::string>(file.Name), 1};
        try {
            if (Faults::AssetFault(file.Name)) {
                throw IoError("the file cannot be read");
            }
            asset = _importers.at(file.File.extension()).Make(file.File);
        } catch (const AssetError&) {
            throw;
        } catch (const std::exception& fault) {
            throw AssetError(origin, fault.what());
        }
        asset->SetOrigin(origin);
    }
    asset->FinishLoading(file.Path);
    return asset;
}

} // namespace Platform
