/*
 * Binds an icon to a skill id: the base class gets the path of the source property from SourcePath
 * and the sprite for an id from GetIcon.
 */
#pragma once

#include "foundation/game/ids/CharacterIds.h"
#include "platform/assets/AssetLibrary.h"
#include "ui/binders/icons/AssetLoaderIconBinder.h"

namespace Duskmere {

/// Shows the round badge of a skill.
class SkillIconBinder final : public AssetLoaderIconBinder<SkillId, AssetLibrary> {
public:
    static void Describe(TypeBuilder<SkillIconBinder>& type);

private:
    const std::string& SourcePath() const override { return _skillIdPath; }
    std::shared_ptr<Sprite> GetIcon(const SkillId& id, AssetLibrary& assets) override;

    // A default that reflection can replace, since Describe registers the field.
    std::string _skillIdPath = "IconId";
};

} // namespace Duskmere
