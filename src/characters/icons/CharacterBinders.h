#pragma once

#include "ui/binders/icons/AssetLoaderIconBinder.h"
#include "ui/binders/text/RichTextBinders.h"
#include "ui/loading/IUiLoaderService.h"

namespace Duskmere {

class ICharactersService;

/// The base of the binders that show one of a character's pictures.
class CharacterPictureBinder : public AssetLoaderIconBinder<CharacterId, IUiLoaderService> {
public:
    static void Describe(TypeBuilder<CharacterPictureBinder>& type);

private:
    const std::string& SourcePath() const override { return _characterIdPath; }

    std::string _characterIdPath = "CharacterId";
};

/// Shows a character's face in its frame.
class CharacterIconBinder final : public CharacterPictureBinder {
public:
    static void Describe(TypeBuilder<CharacterIconBinder>& type) { type.Base<CharacterPictureBinder>(); }

private:
    std::shared_ptr<Sprite> GetIcon(const CharacterId& id, IUiLoaderService& loader) override;
};

/// Shows a character's face in a shard.
class ShardsIconBinder final : public CharacterPictureBinder {
public:
    static void Describe(TypeBuilder<ShardsIconBinder>& type) { type.Base<CharacterPictureBinder>(); }

private:
    std::shared_ptr<Sprite> GetIcon(const CharacterId& id, IUiLoaderService& loader) override;
};

/// Shows a character's head and shoulders, without a background.
class CharacterPortraitBinder final : public CharacterPictureBinder {
public:
    static void Describe(TypeBuilder<CharacterPortraitBinder>& type) { type.Base<CharacterPictureBinder>(); }

private:
    std::shared_ptr<Sprite> GetIcon(const CharacterId& id, IUiLoaderService& loader) override;
};

/// Shows a character's name.
class CharacterNameBinder final : public RichTextBinder {
public:
    static void Describe(TypeBuilder<CharacterNameBinder>& type);

private:
    Handle<Binding> GetBinding() override;
    void SetCharacterId(const std::optional<CharacterId>& id);

    Injected<ICharactersService> _charactersService;
};

} // namespace Duskmere
