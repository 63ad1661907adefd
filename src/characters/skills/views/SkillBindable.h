#pragma once

#include "characters/skills/Skill.h"
#include "databinding/Bindables.h"
#include "ui/navigation/IScreensNavigationService.h"

namespace Duskmere {

/// A skill's entry on the character sheet or in its own popup.
class SkillBindable final : public BindableObject {
public:
    Property<bool> HideName{this, "HideName"};
    Property<bool> EnableButton{this, "EnableButton"};
    Property<std::string> Name{this, "Name"};
    Property<std::string> Description{this, "Description"};
    Property<Duskmere::SkillId> SkillId{this, "SkillId"};
    /// Empty unless the button is enabled.
    CommandProperty OnSkillPressed{this, "OnSkillPressed"};

    SkillBindable(std::shared_ptr<ISkill> skill, bool hideName, bool enableButton);
    /// An entry that opens the skill's description.
    SkillBindable(std::shared_ptr<ISkill> skill, Handle<IScreensNavigationService> navigation);
    static void Describe(TypeBuilder<SkillBindable>& type);

private:
    void OpenDescription();

    std::shared_ptr<ISkill> _skill;
    Handle<IScreensNavigationService> _navigation;
};

} // namespace Duskmere
