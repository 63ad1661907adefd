#include "driver/Reports.h"
#include "support/app/GameTest.h"

#include <sstream>

namespace Duskmere::Testing {
namespace {

using namespace Platform;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;
using testing::UnorderedElementsAre;

using AssetCheckTest = GameTest;

/// A malformed file that the content names used to end the check at once, and what only the code names was never
/// looked for.
TEST_F(AssetCheckTest, ListsEveryFaultOfSeveralDamagedFilesOnceWithItsFileAndLine) {
    DamageAsset("Characters/Bram/Models/Bram_character.xml", AssetDamage::RandomBytes);
    DamageAsset("UI/Views/CharacterSelectionView.xml", AssetDamage::Emptied);
    DamageAsset("UI/Views/GDPRView.xml", AssetDamage::Deleted);
    DamageAsset("UI/Views/StoryTabsView.xml", AssetDamage::Deleted);
    DamageAsset("UI/Popups/ActionShopPopup.xml", AssetDamage::FolderInItsPlace);
    DamageAsset("UI/Views/BattleMenuView.xml", AssetDamage::Deleted);
    DamageAsset("UI/Components/Stat Icon.xml", AssetDamage::Deleted);
    DamageAsset("Characters/MainHeroine/Models/Hair/Hair_A.xml", AssetDamage::Deleted);

    std::ostringstream out;
    EXPECT_FALSE(Driving::PrintAssetFaults(Options, out));
    EXPECT_THAT(
        Split(Trim(out.str()), '\n'),
        UnorderedElementsAre(
            StartsWith("Characters/Bram/Models/Bram_character.xml:2: "),
            "UI/Views/CharacterSelectionView.xml:1: No document element found",
            "UI/Views/GDPRView.xml:1: There is no Template 'UI/Views/GDPRView', which the game opens as the view "
            "'GDPRView'",
            "UI/Popups/ActionShopPopup.xml:1: There is no Template 'UI/Popups/ActionShopPopup', which the game opens "
            "as the popup 'ActionShopPopup'",
            HasSubstr("which the game opens as the view 'StoryTabsView'"),
            "UI/Views/MainHubView.xml:36: There is no Template 'UI/Views/StoryTabsView'",
            "UI/Bars/NavigationWidget.xml:10: There is no Template 'UI/Views/StoryTabsView'",
            "Scenes/Battle.xml:7: There is no Template 'UI/Views/BattleMenuView'",
            "UI/Components/Stat Icon.xml:1: There is no Template 'UI/Components/Stat Icon', which the game makes by "
            "that path",
            EndsWith("config/Characters.json:2: There is no Template 'Characters/MainHeroine/Models/Hair/Hair_A', "
                     "which the model of 'MainHeroine' wears")));
}

} // namespace
} // namespace Duskmere::Testing
