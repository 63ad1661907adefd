/*
 * Checks that an assets loader turns ids into the right asset paths, by comparing each asset's own
 * path with the expected one and by reading the path out of the error when a story script is not
 * there. A last test follows the instantiator that the loader is handed, and finds which scene its
 * new nodes land in with and without one.
 */
#include "app/loading/AssetsLoaderService.h"
#include "app/screens/ScreensTest.h"
#include "platform/animation/animator/AnimatorController.h"
#include "platform/render/sprites/Sprite.h"
#include "platform/scene/Instantiator.h"
#include "story/missions/catalogue/MissionData.h"
#include "world/actions/SimActionData.h"

namespace Duskmere::Testing {
namespace {

using AssetsLoader = StacksTest;

TEST_F(AssetsLoader, FindsEachKindOfPictureByItsIdAndNothingForAnUnknownOne) {
    auto& loader = Get<AssetsLoaderService>();
    const LocationId park("Borough1_Area1_Park");
    // Each loader call runs as the array is built, so the loop below only compares. For the
    // animator a blank second argument counts as none: "  " gives Ilo, while "Combat" gives
    // Ilo_Combat.
    const std::pair<std::shared_ptr<Asset>, const char*> found[] = {
        {loader.GetStatSprite(StatType::CHARM), "Images/UI/Stats/Charm"},
        {loader.GetCharacterIconSprite(CharacterId("Ilo")), "Characters/Ilo/UI/Ilo_icon"},
        {loader.GetCharacterShardIconSprite(CharacterId("Ilo")), "Characters/Ilo/UI/Ilo_shards_icon"},
        {loader.GetClothesCategorySprite(ClothesCategory("Top")), "Images/UI/Clothes/Categories/Top"},
        {loader.GetClothIconSprite(ClothesCategory("Top"), ClothesId("InkBlouse")),
         "Clothes/Top/InkBlouse/Icon/InkBlouse"},
        {loader.GetLevelUpItemSprite(LevelUpItemId("BrassCog")), "Images/UI/LevelUpItems/BrassCog"},
        {loader.GetLocationSprite(park), "Images/UI/Locations/Buildings/Borough1_Area1_Park"},
        {loader.GetLocationThumbnailSprite(park), "Images/UI/Locations/Thumbnails/Borough1_Area1_Park"},
        {loader.GetLocationDialogBackgroundSprite(park), "Images/Backgrounds/Locations/Borough1_Area1_Park"},
        {loader.GetResourceIconSprite(ResourceId("Coins")), "Images/UI/Resources/Coins"},
        {loader.GetStatusEffectIcon("Taunt"), "Images/UI/Battle/StatusEffects/icn_Taunt"},
        {loader.GetCharacterAnimator(CharacterId("Ilo"), "  "), "Characters/Ilo/Animations/Ilo"},
        {loader.GetCharacterAnimator(CharacterId("Ilo"), "Combat"), "Characters/Ilo/Animations/Ilo_Combat"}};
    for (const auto& [asset, path] : found) {
        // A null asset reads as an empty path, so a failed lookup fails its own row instead of
        // crashing the loop.
        EXPECT_EQ(asset ? asset->AssetPath() : "", path);
    }
    EXPECT_EQ(loader.GetPlanetIconSprite(PlanetId("Nowhere")), nullptr);
    // Joined to Images/UI/Resources, this id would lead to Images/UI/Stats/Charm, which the first
    // row has found. So null cannot come from a missing picture.
    EXPECT_EQ(loader.GetResourceIconSprite(ResourceId("../Stats/Charm")), nullptr);
    EXPECT_THROW(loader.GetCharacterObject(CharacterId("Nobody"), nullptr), AssetError);
}

TEST_F(AssetsLoader, LooksForAStoryScriptByItsMissionsStoryType) {
    const auto load = [this](const StoryType& type) {
        // The inner lambda is what the matcher calls to catch the error.
        return [this, type] {
            const MissionData mission("", {}, MissionId("M", type), ChapterId("C", type), StoryVolumeId("V", type),
                                      type);
            const SimActionData action(SimActionId("A", type), "", "", "", LocationId(), {});
            Get<AssetsLoaderService>().LoadNarrativeSimAction(mission, action, nullptr);
        };
    };
    const auto failsWith = [](const char* text) { return testing::ThrowsMessage<Error>(testing::HasSubstr(text)); };
    // A main story's path needs volume, chapter, mission and action, a companion's only volume and
    // action.
    EXPECT_THAT(load(StoryType::MAIN), failsWith("Narrative/Missions/V/C/M/A"));
    EXPECT_THAT(load(StoryType::COMPANION), failsWith("Narrative/ContactStories/V/A"));
    EXPECT_THAT(load(StoryType::SIDE), failsWith("Story type Side not recognized"));
}

TEST_F(AssetsLoader, InstantiatesInTheSceneThatHandedItsInstantiatorOver) {
    auto& loader = Get<AssetsLoaderService>();
    const auto sceneOfNewNode = [&] { return loader.GetViewObject("ViewBase", nullptr).GetScene()->Name(); };
    loader.SetupInstantiator(Scenes().CreateScene("Arena").GetContainer().Resolve<Instantiator>());
    EXPECT_EQ(sceneOfNewNode(), "Arena");
    // Without an instantiator, new nodes go to FlowUI again instead of staying with Arena.
    loader.SetupInstantiator(nullptr);
    EXPECT_EQ(sceneOfNewNode(), "FlowUI");
}

} // namespace
} // namespace Duskmere::Testing
