#pragma once

#include "characters/clothes/ClothesEvents.h"
#include "characters/clothes/IClothesService.h"
#include "databinding/Bindables.h"
#include "foundation/eventbus/IEventBus.h"
#include "platform/container/Roles.h"
#include "ui/Namespaces.h"

namespace Duskmere {

/// One character on show: who it is, what it wears and how it moves. Its clothes follow the clothes service.
class CharacterBindable : public BindableObject, public IDisposable, public IEventListener<ClothesEquippedChanged> {
public:
    /// Which of the character's controllers plays; empty leaves the model's own.
    Property<std::string> AnimatorId{this, "AnimatorId"};
    DictionaryProperty<std::string, std::shared_ptr<AnimatorTrigger>> AnimatorTriggers{this, "AnimatorTriggers"};
    ListProperty<ClothesId> EquippedClothes{this, "EquippedClothes"};
    Property<bool> BattleCharacter{this, "BattleCharacter"};
    Property<float> AnimationSpeedMultiplier{this, "AnimationSpeedMultiplier", 1};

    CharacterBindable(Handle<IClothesService> clothesService, Handle<IEventBus> eventBus,
                      const CharacterId& characterId);

    static void Describe(TypeBuilder<CharacterBindable>& type);

    const CharacterId& GetCharacterId() const { return _characterId; }
    /// Also refills `EquippedClothes`.
    void SetCharacterId(const CharacterId& characterId);

    void TriggerAnimation(const std::string& name);

    void Dispose() override { _clothesChanges.Reset(); }
    Task<> OnEvent(ClothesEquippedChanged event) override;

private:
    Handle<IClothesService> _clothesService;
    CharacterId _characterId;
    Subscription _clothesChanges;
};

} // namespace Duskmere
