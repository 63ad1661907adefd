/*
 * Swaps the model in a container whenever the bound character id changes. SetCharacterId empties
 * the container and stores the id, and LoadModel then fetches the model, places it and, for a
 * battle character, hands it to the battle view factory.
 */
#include "ui/binders/figures/CharacterTemplateBinder.h"

#include "platform/reflection/TypeBuilder.h"
#include "ui/binders/figures/IBattleCharacterViewFactory.h"
#include "ui/loading/IAssetsLoaderService.h"
#include "ui/pool/SceneNodeUtils.h"

namespace Duskmere {

void CharacterTemplateBinder::Describe(TypeBuilder<CharacterTemplateBinder>& type) {
    using Self = CharacterTemplateBinder;
    type.Base<Binder>();
    type.Fields<&Self::_characterIdPath, &Self::_battleCharacterPath, &Self::_container, &Self::_instantiatePosition>();
    type.Properties<&Self::SetCharacterId, &Self::_battleCharacter>();
    type.Inject<&Self::_assetsLoaderService, &Self::_battleViewFactory>();
}

void CharacterTemplateBinder::CreateBindings() {
    Require(_container != nullptr, "Container: A transform container is required");
    // The flag has to be in place before the first id arrives.
    Bind(_battleCharacterPath, "BattleCharacter");
    Bind(_characterIdPath, "CharacterId");
}

void CharacterTemplateBinder::SetCharacterId(const CharacterId& characterId) {
    // A repeated id keeps the model that is there, with no reload.
    if (characterId == _characterId) {
        return;
    }
    // Clearing comes before the name check, so an id without a name leaves the container empty.
    TransformUtils::Clear(*_container);
    _characterId = characterId;
    if (_characterId.HasName()) {
        LoadModel();
    }
}

void CharacterTemplateBinder::LoadModel() {
    Node& model = _assetsLoaderService->GetCharacterObject(_characterId, &*_container);
    // Without a position node, the model stays where the loader put it.
    if (_instantiatePosition) {
        model.SetLocalPosition(_instantiatePosition->Position());
    }
    // The flag is read only while loading, so a later change waits for the next new id.
    if (_battleCharacter) {
        _battleViewFactory->AddView(model, _characterId);
    }
}

} // namespace Duskmere
