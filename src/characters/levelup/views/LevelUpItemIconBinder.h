/*
 * Supplies the icon-loading base with two things, the path that leads to the item id and the
 * sprite for that id.
 */
#pragma once

#include "ui/binders/icons/AssetLoaderIconBinder.h"
#include "ui/loading/IUiLoaderService.h"

namespace Duskmere {

/// Shows the picture of a level-up item.
class LevelUpItemIconBinder final : public AssetLoaderIconBinder<LevelUpItemId, IUiLoaderService> {
public:
    static void Describe(TypeBuilder<LevelUpItemIconBinder>& type);

private:
    const std::string& SourcePath() const override { return _levelUpItemNamePath; }
    std::shared_ptr<Sprite> GetIcon(const LevelUpItemId& id, IUiLoaderService& loader) override;

    // Used unless the field is given another value.
    std::string _levelUpItemNamePath = "LevelUpItemId";
};

} // namespace Duskmere
