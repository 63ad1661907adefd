#pragma once

#include "characters/model/CharacterBindable.h"
#include "characters/model/TriggerStoryTellerAnimationEvent.h"
#include "platform/container/Injected.h"

namespace Duskmere {

/// The view model of a character who stands in a story's environment, and plays the animations that the story asks for.
class EnvironmentCharacterBindable final : public BindableSceneBehaviour,
                                           IEventListener<TriggerStoryTellerAnimationEvent> {
public:
    Property<std::shared_ptr<Duskmere::CharacterBindable>> CharacterBindable{this, "CharacterBindable"};

    static void Describe(TypeBuilder<EnvironmentCharacterBindable>& type);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { _animations.Reset(); }
    void OnDestroy() override;
    Task<> OnEvent(TriggerStoryTellerAnimationEvent event) override;

    std::string _characterId;
    Injected<IClothesService> _clothesService;
    Injected<IEventBus> _eventBus;
    Subscription _animations;
};

} // namespace Duskmere
