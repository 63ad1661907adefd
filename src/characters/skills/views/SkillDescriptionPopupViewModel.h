/*
 * Defines the description popup and the data that opens it: the opener wraps a skill in the data
 * object, and OnStart turns that into the bindable entry which the popup shows.
 */
#pragma once

#include "characters/skills/views/SkillBindable.h"
#include "ui/screens/ViewModelBase.h"

namespace Duskmere {

struct SkillDescriptionPopupViewModelData final : IScreenData {
    explicit SkillDescriptionPopupViewModelData(std::shared_ptr<ISkill> skill) : Skill(std::move(skill)) {}

    std::shared_ptr<ISkill> Skill;
};

/// The popup that says what a skill does.
class SkillDescriptionPopupViewModel final : public ViewModelBase {
public:
    Property<std::shared_ptr<SkillBindable>> Skill{this, "Skill"};

    static void Describe(TypeBuilder<SkillDescriptionPopupViewModel>& type);

private:
    void OnStart() override;
};

} // namespace Duskmere
