/*
 * Fills the skill catalogue from the first login event and answers lookups from four maps. The
 * login handler hands this service to the config parser, which adds entries through the same
 * public methods that other code can call.
 */
#include "characters/skills/SkillsService.h"

#include "characters/skills/CharactersSkillsAndEffectsConfigParser.h"

namespace Duskmere {
namespace {

// Turns a map's pointer-or-null result into an optional copy, so callers never hold a pointer into
// a map that Dispose may clear.
template <class T>
std::optional<T> CopyOf(const T* found) {
    return found ? std::make_optional(*found) : std::nullopt;
}

} // namespace

SkillsService::SkillsService(Handle<IEventBus> eventBus) : _login(eventBus->Subscribe<LoginDataEvent>(this)) {}

void SkillsService::AddSkill(std::shared_ptr<ISkill> skill) {
    // The pointer is copied, not moved: argument order is unspecified, and a move could empty it
    // before SkillId is read.
    _skills.Add(skill->SkillId, skill);
}

std::shared_ptr<ISkill> SkillsService::GetSkill(const SkillId& id) const {
    return CopyOf(_skills.Find(id)).value_or(nullptr);
}

void SkillsService::AddComboSkill(const SkillId& id, ComboHalves skills) {
    _comboSkills.Add(id, std::move(skills));
}

std::optional<ComboHalves> SkillsService::GetComboSkills(const SkillId& id) const {
    return CopyOf(_comboSkills.Find(id));
}

void SkillsService::AddSpecialBuildUpConfig(const StringId& id, BuildUpConfig config) {
    _specialBuildUpConfigs.Add(id, config);
}

std::optional<BuildUpConfig> SkillsService::GetSpecialBuildUpConfig(const StringId& id) const {
    return CopyOf(_specialBuildUpConfigs.Find(id));
}

void SkillsService::AddComboBuildUpConfig(const StringId& id, BuildUpConfig config) {
    _comboBuildUpConfigs.Add(id, config);
}

std::optional<BuildUpConfig> SkillsService::GetComboBuildUpConfig(const StringId& id) const {
    return CopyOf(_comboBuildUpConfigs.Find(id));
}

void SkillsService::Dispose() {
    _skills.Clear();
    _comboSkills.Clear();
    _specialBuildUpConfigs.Clear();
    _comboBuildUpConfigs.Clear();
}

Task<> SkillsService::OnEvent(LoginDataEvent event) {
    // Unsubscribes before loading, because loading a second login would add keys that are already
    // taken, which is an error.
    _login.Reset();
    CharactersSkillsAndEffectsConfigParser parser(event.Section("Skills"), event.Section("SkillsEffects"),
                                                  event.Section("ComboSpecialSkills"), *this);
    parser.LoadSkillsData();
    return {};
}

} // namespace Duskmere
