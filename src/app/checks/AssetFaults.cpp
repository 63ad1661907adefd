#include "app/checks/AssetFaults.h"

#include "app/checks/BattleChecks.h"
#include "app/checks/CharacterChecks.h"
#include "app/checks/ConfigurationCheck.h"
#include "app/checks/ContentCheck.h"
#include "app/checks/StoryChecks.h"
#include "app/host/Game.h"

namespace Duskmere {

using namespace Platform;

std::vector<std::string> FindAssetFaults(Game& game, const HostOptions& options) {
    AssetCheck assets(game.GetEngine().Assets(), game.GetEngine().Types());
    assets.CheckAllAssets();

    const ContentCheck content(assets, options.Content);
    CheckCharacterAssets(content);
    CheckClothesAssets(content);
    CheckStoryScripts(content);
    CheckBattleAssets(content);
    CheckConfiguration(assets, options.Content);
    return assets.Faults();
}

} // namespace Duskmere
