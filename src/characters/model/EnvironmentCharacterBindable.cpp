/*
 * Gives a character in an environment its view model for its whole life, and listens for story
 * animations only while enabled. `OnCreate` must run before the first event, because `OnEvent`
 * uses the view model that it builds without a check.
 */
#include "characters/model/EnvironmentCharacterBindable.h"

#include "platform/reflection/TypeBuilder.h"

namespace Duskmere {

void EnvironmentCharacterBindable::Describe(TypeBuilder<EnvironmentCharacterBindable>& type) {
    using Self = EnvironmentCharacterBindable;
    type.Base<BindableSceneBehaviour>();
    type.Fields<&Self::_characterId>();
    type.Properties<&Self::CharacterBindable>();
    type.Inject<&Self::_clothesService, &Self::_eventBus>();
}

void EnvironmentCharacterBindable::OnCreate() {
    // The property hides the class of the same name, so the class needs its namespace here.
    CharacterBindable =
        std::make_shared<Duskmere::CharacterBindable>(_clothesService, _eventBus, CharacterId(_characterId));
}

void EnvironmentCharacterBindable::OnEnable() {
    _animations = _eventBus->Subscribe<TriggerStoryTellerAnimationEvent>(this);
}

void EnvironmentCharacterBindable::OnDestroy() {
    // Empty when `OnCreate` never got to fill it.
    if (CharacterBindable) {
        CharacterBindable->Dispose();
    }
}

Task<> EnvironmentCharacterBindable::OnEvent(TriggerStoryTellerAnimationEvent event) {
    CharacterBindable->TriggerAnimation(event.AnimationName);
    return {};
}

} // namespace Duskmere
