/*
 * Copies a skill's texts and id into bindable properties and, for entries with a button, opens a
 * popup with the skill's description. The popup receives the same shared skill that the entry
 * holds.
 */
#include "characters/skills/views/SkillBindable.h"

#include "characters/skills/views/SkillDescriptionPopupViewModel.h"
#include "foundation/game/utils/GlobalStrings.h"
#include "platform/reflection/TypeBuilder.h"

namespace Duskmere {

SkillBindable::SkillBindable(std::shared_ptr<ISkill> skill, bool hideName, bool enableButton)
    : _skill(std::move(skill)) {
    // Reads from _skill because the parameter has already been moved from.
    Name = _skill->Name;
    Description = _skill->Description;
    SkillId = _skill->SkillId;
    HideName = hideName;
    EnableButton = enableButton;
    if (enableButton) {
        OnSkillPressed = MakeCommand(this, &SkillBindable::OpenDescription);
    }
}

// Shows the name and enables the button, then stores the navigation that OpenDescription uses to
// push the popup.
SkillBindable::SkillBindable(std::shared_ptr<ISkill> skill, Handle<IScreensNavigationService> navigation)
    : SkillBindable(std::move(skill), false, true) {
    _navigation = std::move(navigation);
}

void SkillBindable::Describe(TypeBuilder<SkillBindable>& type) {
    using Self = SkillBindable;
    type.Base<BindableObject>();
    type.Properties<&Self::HideName, &Self::EnableButton, &Self::Name, &Self::Description, &Self::SkillId,
                    &Self::OnSkillPressed>();
}

void SkillBindable::OpenDescription() {
    _navigation->PushPopup(GlobalStrings::Popups::SkillDescriptionPopup, false, ScreenEnterAnimationType::None,
                           std::make_shared<SkillDescriptionPopupViewModelData>(_skill));
}

} // namespace Duskmere
