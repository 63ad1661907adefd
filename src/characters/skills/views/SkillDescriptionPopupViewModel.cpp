/*
 * Wraps the skill from the popup's screen data in an entry with a hidden name and no button, so
 * the entry cannot open the popup again.
 */
#include "characters/skills/views/SkillDescriptionPopupViewModel.h"

#include "platform/reflection/TypeBuilder.h"

namespace Duskmere {

void SkillDescriptionPopupViewModel::Describe(TypeBuilder<SkillDescriptionPopupViewModel>& type) {
    type.Base<ViewModelBase>();
    type.Properties<&SkillDescriptionPopupViewModel::Skill>();
}

void SkillDescriptionPopupViewModel::OnStart() {
    Skill = std::make_shared<SkillBindable>(GetScreenData<SkillDescriptionPopupViewModelData>()->Skill, true, false);
}

} // namespace Duskmere
