/*
 * Keeps a character's displayed clothes in step with the clothes service and holds its animation
 * triggers. Choosing a character refills the list, while a clothes event changes just the pieces
 * that differ. The event's contents aren't used: the service is asked again for this character.
 */
#include "characters/model/CharacterBindable.h"

#include "platform/reflection/TypeBuilder.h"

namespace Duskmere {

CharacterBindable::CharacterBindable(Handle<IClothesService> clothesService, Handle<IEventBus> eventBus,
                                     const CharacterId& characterId)
    : _clothesService(std::move(clothesService)) {
    SetCharacterId(characterId);
    _clothesChanges = eventBus->Subscribe<ClothesEquippedChanged>(this);
}

void CharacterBindable::Describe(TypeBuilder<CharacterBindable>& type) {
    using Self = CharacterBindable;
    type.Base<BindableObject>();
    type.Property<&Self::GetCharacterId, &Self::SetCharacterId>();
    type.Properties<&Self::AnimatorId, &Self::AnimatorTriggers, &Self::EquippedClothes, &Self::BattleCharacter,
                    &Self::AnimationSpeedMultiplier>();
}

void CharacterBindable::SetCharacterId(const CharacterId& characterId) {
    // The id is stored first, because the refill below asks for the clothes of _characterId.
    SetProperty(_characterId, characterId, "CharacterId");
    EquippedClothes->Clear();
    EquippedClothes->AddRange(_clothesService->GetEquippedClothes(_characterId));
}

void CharacterBindable::TriggerAnimation(const std::string& name) {
    // The trigger is made on first use and shared by later calls with the same name.
    if (!AnimatorTriggers->ContainsKey(name)) {
        AnimatorTriggers->Add(name, std::make_shared<AnimatorTrigger>());
    }
    AnimatorTriggers->At(name)->SetTrigger();
}

Task<> CharacterBindable::OnEvent(ClothesEquippedChanged) {
    const std::vector<ClothesId> worn = _clothesService->GetEquippedClothes(_characterId);
    // Runs backwards because removing a piece shifts those after it. With [hat, coat, shoes] shown
    // and [hat, boots] worn, shoes and then coat go, hat stays untouched, and boots is added
    // below.
    for (int index = EquippedClothes->Count() - 1; index >= 0; --index) {
        if (std::ranges::count(worn, (*EquippedClothes)[index]) == 0) {
            EquippedClothes->RemoveAt(index);
        }
    }
    for (const ClothesId& piece : worn) {
        if (!EquippedClothes->Contains(piece)) {
            EquippedClothes->Add(piece);
        }
    }
    return {};
}

} // namespace Duskmere
