#include "platform/assets/AssetLibrary.h"

#include "platform/assets/AssetBuilder.h"
#include "platform/assets/AssetIndex.h"
#include "platform/assets/DocumentStore.h"
#include "platform/reflection/TypeRegistry.h"

namespace Platform {

AssetLibrary::AssetLibrary(Handle<TypeRegistry> types, const std::vector<std::filesystem::path>& folders)
    : _types(std::move(types)), _index(std::make_unique<AssetIndex>(folders)),
      _documents(std::make_unique<DocumentStore>(*_index)) {}

AssetLibrary::~AssetLibrary() = default;

void AssetLibrary::AddImporter(std::string extension, const Type& kind, Importer importer) {
    _importers[std::move(extension)] = {&kind, std::move(importer)};
}

std::shared_ptr<Asset> AssetLibrary::Load(std::string_view path, const Type& kind) {
    if (auto asset = TryLoad(path, kind)) {
        return asset;
    }
    throw AssetError(Format("There is no {0} '{1}'", kind, path));
}

std::shared_ptr<Asset> AssetLibrary::TryLoad(std::string_view path, const Type& kind) {
    const AssetFile* file = FindFile(path, kind);
    return file ? LoadFile(*file) : nullptr;
}

bool AssetLibrary::IsLoaded(std::string_view path, const Type& kind) {
    const AssetFile* file = FindFile(path, kind);
    const auto loaded = file ? _loaded.find(file) : _loaded.end();
    return loaded != _loaded.end() && loaded->second;
}

std::optional<std::string> AssetLibrary::ReadText(std::string_view fileName) const {
    const auto found = _index->Files().find(fileName);
    return found == _index->Files().end() ? std::nullopt : std::optional(AssetIndex::Read(found->second));
}

std::shared_ptr<Asset> AssetLibrary::Parse(std::string_view xml, std::string name) {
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
    const std::set<const AssetFile*> idle = Unheld();
    const auto mayGo = [this](const AssetFile* file) { return !_askedFor.contains(file); };
    std::erase_if(_loaded, [&](const auto& entry) {
        return idle.contains(entry.first) && _idle.contains(entry.first) && mayGo(entry.first);
    });
    // An asset that goes may have been the last to hold another.
    while (std::erase_if(_loaded, [&](const auto& entry) {
               return entry.second.use_count() == 1 && !idle.contains(entry.first) && mayGo(entry.first);
           }) > 0) {
    }
    _idle = Unheld();
    _askedFor.clear();
}

std::set<const AssetFile*> AssetLibrary::Unheld() const {
    std::set<const AssetFile*> unheld;
    for (const auto& [file, asset] : _loaded) {
        if (asset.use_count() == 1) {
            unheld.insert(file);
        }
    }
    return unheld;
}

const AssetFile* AssetLibrary::FindFile(std::string_view path, const Type& kind) {
    for (const AssetFile* file : _index->At(path)) {
        if (const Type* held = KindOf(*file); held && kind.IsAssignableFrom(*held)) {
            return file;
        }
    }
    return nullptr;
}

const Type* AssetLibrary::KindOf(const AssetFile& file) {
    if (!file.IsXml()) {
        const auto importer = _importers.find(file.File.extension());
        return importer == _importers.end() ? nullptr : importer->second.Kind;
    }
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
    const auto [entry, isNew] = _loaded.try_emplace(&file);
    _askedFor.insert(&file);
    if (!isNew && !entry->second) {
        throw InvalidOperationError(Format("'{0}' refers to itself", file.Path));
    }
    if (isNew) {
        try {
            entry->second = Build(file);
        } catch (...) {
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
        asset = _importers.at(file.File.extension()).Make(file.File);
        asset->SetOrigin({std::make_shared<const std::string>(file.Name), 1});
    }
    asset->FinishLoading(file.Path);
    return asset;
}

} // namespace Platform
