/*
 * Damages named asset files and compares what the asset check prints with the exact lines
 * expected. The first test spoils many files at once and wants each fault listed once. The
 * parameterised one spoils a single file per row, may then write new text into it, and looks at
 * the first line and at how many follow. Both set the damage before PrintAssetFaults runs, and
 * both expect it to give false.
 */
#include "driver/Reports.h"
#include "platform/device/Files.h"
#include "support/app/GameTest.h"

#include <sstream>

namespace Duskmere::Testing {
namespace {

using namespace Platform;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using testing::UnorderedElementsAre;

// AssetDamage is made public here so that CheckedFault and the using-enum declaration, which stand
// outside the class, can name it.
class AssetCheckTest : public GameTest {
public:
    using GameTest::AssetDamage;
};

/// A malformed file that the content names used to end the check at once, and what only the code names was never
/// looked for.
TEST_F(AssetCheckTest, ListsEveryFaultOfSeveralDamagedFilesOnceWithItsFileAndLine) {
    // Eight damaged files give ten lines, because a missing template is reported at each place
    // that needs it. StoryTabsView alone accounts for three: the game opens it as a view, and
    // MainHubView.xml and NavigationWidget.xml both refer to it.
    DamageAsset("Characters/Bram/Models/Bram_character.xml", AssetDamage::RandomBytes);
    DamageAsset("UI/Views/CharacterSelectionView.xml", AssetDamage::Emptied);
    DamageAsset("UI/Views/GDPRView.xml", AssetDamage::Deleted);
    DamageAsset("UI/Views/StoryTabsView.xml", AssetDamage::Deleted);
    // A folder under the file's name must count as a missing template, with the same wording as
    // for a deleted file.
    DamageAsset("UI/Popups/ActionShopPopup.xml", AssetDamage::FolderInItsPlace);
    // This one is named by a scene, so its fault is placed at the line in Scenes/Battle.xml and
    // not at the missing file.
    DamageAsset("UI/Views/BattleMenuView.xml", AssetDamage::Deleted);
    DamageAsset("UI/Components/Stat Icon.xml", AssetDamage::Deleted);
    DamageAsset("Characters/MainHeroine/Models/Hair/Hair_A.xml", AssetDamage::Deleted);

    std::ostringstream out;
    EXPECT_FALSE(Driving::PrintAssetFaults(Options, out));
    // The order of the lines is left open, but their number is not: a line printed twice or an
    // extra one fails the match.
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

/// One fault of a kind that the check once printed in a hundred lines, blamed on another file, missed or printed twice.
struct CheckedFault {
    // Also becomes the last part of the test's name, so it must be unique among the rows and hold
    // only characters that GoogleTest accepts there.
    const char* Kind;
    // Relative to the first asset folder.
    const char* File;
    AssetCheckTest::AssetDamage Damage;
    /// What the file then holds, made from what it held; where absent, it stays damaged so.
    std::string (*Rewrite)(std::string held);
    /// The first line printed.
    const char* FirstLine;
    /// Whether it is the only one.
    bool IsAlone;
};

// GoogleTest prints a failing parameter through this operator, so a report shows the row's kind.
std::ostream& operator<<(std::ostream& out, const CheckedFault& row) {
    return out << row.Kind;
}

class OneFault : public AssetCheckTest, public testing::WithParamInterface<CheckedFault> {};

TEST_P(OneFault, IsNamedWhereItIsAndOnce) {
    const CheckedFault& fault = GetParam();
    // The text must be read before the damage, since Rewrite builds on what the file held and an
    // emptied file would give it nothing.
    const std::string held = ReadFile(Options.Host.AssetFolders.front() / fault.File);
    DamageAsset(fault.File, fault.Damage);
    Errors.Allow("stands in"); // the check loads what a stand-in covers, as the game would, and so logs it
    if (fault.Rewrite) {
        // Written after the damage, so for a row with a Rewrite the check meets the new text and
        // never the emptied file.
        WriteFileAtomically(Options.Host.AssetFolders.front() / fault.File, fault.Rewrite(held));
    }

    std::ostringstream out;
    EXPECT_FALSE(Driving::PrintAssetFaults(Options, out));
    const std::vector<std::string> lines = Split(Trim(out.str()), '\n');
    // An assertion that ends the test, because front() on an empty vector is undefined.
    ASSERT_FALSE(lines.empty());
    EXPECT_THAT(lines.front(), StartsWith(fault.FirstLine));
    if (fault.IsAlone) {
        // The first line is compared with itself, so what this really tests is that there is no
        // second one.
        EXPECT_THAT(lines, ElementsAre(lines.front()));
    }
    // The theme that must stay unblamed is one that the row did not touch: Dusk for the row that
    // deletes the Story theme, Story for the others.
    EXPECT_THAT(lines, Not(Contains(StartsWith(std::string(fault.File) == "Narrative/Story.theme.xml"
                                                   ? "UI/Kit/Dusk.theme.xml"
                                                   : "Narrative/Story.theme.xml"))))
        << "No other theme is blamed";
}

using enum AssetCheckTest::AssetDamage;

// The last argument names each test after its row, as in
// Kinds/OneFault.IsNamedWhereItIsAndOnce/ThemeGone.
INSTANTIATE_TEST_SUITE_P(
    Kinds, OneFault,
    testing::Values(
        CheckedFault{"ThemeGone", "UI/Kit/Dusk.theme.xml", Deleted, nullptr,
                     "UI/Kit/Dusk.theme.xml:1: There is no theme 'UI/Kit/Dusk.theme.xml'", false},
        CheckedFault{"FolderInPlaceOfATheme", "UI/Kit/Dusk.theme.xml", FolderInItsPlace, nullptr,
                     "UI/Kit/Dusk.theme.xml:1: There is no theme 'UI/Kit/Dusk.theme.xml'", false},
        CheckedFault{"StoryThemeGone", "Narrative/Story.theme.xml", Deleted, nullptr,
                     "Narrative/Story.theme.xml:1: There is no theme 'Narrative/Story.theme.xml'", false},
        CheckedFault{"SoundButNoScreen", "UI/Views/WardrobeView.xml", Emptied,
                     [](std::string) -> std::string { return R"(<Node name="Stand"/>)"; },
                     "UI/Views/WardrobeView.xml:1: UI/Views/WardrobeView has no view model on its root", true},
        CheckedFault{"ScriptsMissingPlace", "Narrative/Missions/Bellringer/Chapter1/ThirteenOClock/TheWatch.xml",
                     Emptied,
                     [](std::string held) {
                         // If the script no longer holds this place, find gives npos and replace
                         // throws std::out_of_range, so the row cannot pass on unchanged text.
                         const std::string place = "Borough1_Area1_YourRoomDay";
                         return held.replace(held.find(place), place.size(), "NoSuchRoom");
                     },
                     "Narrative/Missions/Bellringer/Chapter1/ThirteenOClock/TheWatch.xml:3: There is no Sprite", true}),
    [](const auto& row) { return std::string(row.param.Kind); });

} // namespace
} // namespace Duskmere::Testing
