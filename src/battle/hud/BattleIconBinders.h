#pragma once

#include "characters/skills/Skill.h"
#include "ui/binders/icons/AssetLoaderIconBinder.h"
#include "ui/loading/IBattleAssetsLoader.h"

namespace Duskmere {

/// Shows the icon of a kind of status effect.
class StatusEffectIconBinder final : public AssetLoaderIconBinder<EffectType, IBattleAssetsLoader> {
public:
    static void Describe(TypeBuilder<StatusEffectIconBinder>& type);

private:
    const std::string& SourcePath() const override { return _statusEffectPath; }
    std::shared_ptr<Sprite> GetIcon(const EffectType& value, IBattleAssetsLoader& loader) override;

    std::string _statusEffectPath = "EffectType";
};

/// Keeps the icon template of the bound skill under its node.
class SkillIconBinder final : public Binder {
public:
    static void Describe(TypeBuilder<SkillIconBinder>& type);

private:
    void CreateBindings() override { Bind(_skillIdPath, "SkillId"); }
    void SetSkillId(const std::optional<SkillId>& skillId);

    std::string _skillIdPath = "SkillId";
    Injected<IBattleAssetsLoader> _battleAssetsLoader;
    Handle<Node> _icon;
};

} // namespace Duskmere
