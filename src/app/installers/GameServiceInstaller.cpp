#include "app/installers/GameServiceInstaller.h"

#include "battle/config/BattlesConfig.h"
#include "characters/catalogue/CharacterService.h"
#include "characters/clothes/ClothesService.h"
#include "characters/inventory/InventoryService.h"
#include "characters/levelup/LevelUpItemsService.h"
#include "characters/rewards/RewardService.h"
#include "characters/skills/SkillsService.h"
#include "characters/stats/StatsDescriptionService.h"
#include "characters/tags/TagsService.h"
#include "foundation/game/saving/GameUserDataService.h"
#include "platform/container/Container.h"
#include "ui/messages/GenericMessagePopupQueue.h"

namespace Duskmere {

void GameServiceInstaller::InstallBindings(Container& container) {
    container.Bind<InventoryService>().As<IInventoryService>();
    container.Bind<ClothesService>().As<IClothesService>();
    container.Bind<CharacterService>().As<ICharactersService, IStatModifierRegistrator>();
    container.Bind<SkillsService>().As<ISkillsService>();
    container.Bind<RewardService>().As<IRewardService>();
    container.Bind<TagsService>().As<ITagsService>();
    container.Bind<LevelUpItemsService>().As<ILevelUpItemsService>();
    container.Bind<StatsDescriptionService>().As<IStatsDescriptionService>().Eager();
    container.Bind<GameUserDataService>().As<IGameUserDataService>().Eager();
    container.Bind<BattlesConfig>().As<IBattlesConfig>().Eager();
    BindMessagePopup(container);
}

} // namespace Duskmere
