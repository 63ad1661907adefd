/*
 * Fills a container with the game's own character services, each bound to the interface by which
 * others ask for it, so that tests of features run on real ones.
 */
#include "support/features/CharacterServices.h"

#include "characters/catalogue/CharacterService.h"
#include "characters/clothes/ClothesService.h"
#include "characters/inventory/InventoryService.h"
#include "characters/levelup/LevelUpItemsService.h"
#include "characters/rewards/RewardService.h"
#include "characters/skills/SkillsService.h"
#include "characters/stats/StatsDescriptionService.h"
#include "characters/tags/TagsService.h"

namespace Duskmere::Testing {

void BindCharacterServices(Container& services) {
    services.Bind<InventoryService>().As<IInventoryService>();
    services.Bind<ClothesService>().As<IClothesService>();
    // One binding serves both interfaces, so whoever registers stat modifiers reaches the
    // character service itself.
    services.Bind<CharacterService>().As<ICharactersService, IStatModifierRegistrator>();
    services.Bind<SkillsService>().As<ISkillsService>();
    services.Bind<RewardService>().As<IRewardService>();
    services.Bind<TagsService>().As<ITagsService>();
    services.Bind<LevelUpItemsService>().As<ILevelUpItemsService>();
    // The only binding here marked Eager; the others are left to be resolved on demand.
    services.Bind<StatsDescriptionService>().As<IStatsDescriptionService>().Eager();
}

} // namespace Duskmere::Testing
