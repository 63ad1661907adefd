/*
 * Declares the catalogue's storage and its single login subscription. Entries arrive through the
 * Add methods while the login event is handled, and the lookups return copies, so a skill handed
 * out stays alive through its shared pointer even after Dispose.
 */
#pragma once

#include "characters/skills/ISkillsService.h"
#include "foundation/eventbus/IEventBus.h"
#include "foundation/framework/login/LoginDataEvent.h"
#include "platform/container/Roles.h"

namespace Duskmere {

/// Keeps the skills, combos and build-up bars of the first login.
class SkillsService final : public Object, public ISkillsService, public IDisposable, IEventListener<LoginDataEvent> {
public:
    explicit SkillsService(Handle<IEventBus> eventBus);

    void AddSkill(std::shared_ptr<ISkill> skill) override;
    std::shared_ptr<ISkill> GetSkill(const SkillId& id) const override;
    void AddComboSkill(const SkillId& id, ComboHalves skills) override;
    std::optional<ComboHalves> GetComboSkills(const SkillId& id) const override;
    void AddSpecialBuildUpConfig(const StringId& id, BuildUpConfig config) override;
    std::optional<BuildUpConfig> GetSpecialBuildUpConfig(const StringId& id) const override;
    void AddComboBuildUpConfig(const StringId& id, BuildUpConfig config) override;
    std::optional<BuildUpConfig> GetComboBuildUpConfig(const StringId& id) const override;

    void Dispose() override;

private:
    // The listener base is inherited privately, so only this class can pass itself to Subscribe.
    Task<> OnEvent(LoginDataEvent event) override;

    // Combos have a map of their own, which is why GetSkill returns null for a combo's id.
    OrderedMap<SkillId, std::shared_ptr<ISkill>> _skills;
    OrderedMap<SkillId, ComboHalves> _comboSkills;
    OrderedMap<StringId, BuildUpConfig> _specialBuildUpConfigs;
    OrderedMap<StringId, BuildUpConfig> _comboBuildUpConfigs;
    Subscription _login;
};

} // namespace Duskmere
