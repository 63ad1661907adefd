/*
 * Connects character ids to pictures and names in the view. The three picture binders share one
 * base and differ just in which sprite they ask the loader for, while the name binder looks the
 * name up in the character's configuration.
 */
#include "characters/icons/CharacterBinders.h"

#include "characters/catalogue/ICharactersService.h"

namespace Duskmere {

void CharacterPictureBinder::Describe(TypeBuilder<CharacterPictureBinder>& type) {
    type.Base<AssetLoaderIconBinder>();
    type.Fields<&CharacterPictureBinder::_characterIdPath>();
}

std::shared_ptr<Sprite> CharacterIconBinder::GetIcon(const CharacterId& id, IUiLoaderService& loader) {
    return loader.GetCharacterIconSprite(id);
}

std::shared_ptr<Sprite> ShardsIconBinder::GetIcon(const CharacterId& id, IUiLoaderService& loader) {
    return loader.GetCharacterShardIconSprite(id);
}

std::shared_ptr<Sprite> CharacterPortraitBinder::GetIcon(const CharacterId& id, IUiLoaderService& loader) {
    return loader.GetCharacterPortraitSprite(id);
}

void CharacterNameBinder::Describe(TypeBuilder<CharacterNameBinder>& type) {
    type.Base<RichTextBinder>();
    type.Properties<&CharacterNameBinder::SetCharacterId>();
    type.Inject<&CharacterNameBinder::_charactersService>();
}

Handle<Binding> CharacterNameBinder::GetBinding() {
    return Bind(_path, "CharacterId");
}

void CharacterNameBinder::SetCharacterId(const std::optional<CharacterId>& id) {
    // A missing id or one with an empty name is skipped before the lookup. The text is not cleared
    // then, so an earlier name stays on display.
    if (id && !id->Name().empty()) {
        SetText(Box(_charactersService->GetConfiguration(*id).Name));
    }
}

} // namespace Duskmere
