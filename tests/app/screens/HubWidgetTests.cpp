/*
 * Drives the hub's widgets in a running game and checks that they follow the data behind them. The
 * fixture waits until the hub is up, then reaches the shown character through the data context on
 * its stand. Tests change clothes, the character's id or the energy through services or that
 * bindable, run a moment, and look at the nodes or texts that result.
 */
#include "characters/model/CharacterBindable.h"
#include "databinding/contexts/DataContext.h"
#include "hub/MainHubViewModel.h"
#include "platform/animation/animator/Animator.h"
#include "platform/render/world/Avatar.h"
#include "platform/scene/SceneManager.h"
#include "support/app/GameTest.h"
#include "ui/navigation/IScreensNavigationService.h"
#include "world/energy/IEnergyService.h"

namespace Duskmere::Testing {
namespace {

using testing::UnorderedElementsAre;

class HubWidgets : public GameTest {
protected:
    HubWidgets() {
        SkipTerms();
        Play("wait MainHubView\nabsent SplashCanvas\nrun 0.2");
    }

    /// The context of the character that the hub shows.
    Node& Stand() { return *Get<SceneManager>().FindComponent<MainHubViewModel>()->GetNode().FindDescendant("Model"); }

    // This is the object that the context is bound to, so changing it changes what the hub shows.
    CharacterBindable& Shown() { return *Stand().GetComponent<DataContext>()->Source().TryGet<CharacterBindable>(); }

    std::vector<std::string> Parts() {
        std::vector<std::string> names;
        for (const auto& part : Stand().GetComponentsInChildren<AvatarPart>()) {
            names.push_back(part->GetNode().Name());
        }
        return names;
    }
};

TEST_F(HubWidgets, TheHeroineChangesOnlyThePiecesThatSheChanges) {
    EXPECT_THAT(Parts(), UnorderedElementsAre("Face_A", "Hair_A", "Body_A", "DenimJacket", "StripedTee", "BlackJeans",
                                              "CanvasSneakers"));
    // A handle turns false once its node is destroyed. The check at the end thus proves that the
    // same shoes stayed, which an equal name alone would not.
    const Handle<Node> shoes = Stand().FindDescendant("CanvasSneakers");

    // The sweater takes the place of StripedTee, and the jacket goes without a replacement, so
    // seven parts become six.
    Get<IClothesService>().EquipClothesToCharacter(ClothesId("MossSweater"), CharacterConstants::MAIN_CHARACTER_ID);
    Get<IClothesService>().UnequipClothesFromCharacter(ClothesId("DenimJacket"), CharacterConstants::MAIN_CHARACTER_ID);
    Play("run 0.1");
    EXPECT_THAT(Parts(),
                UnorderedElementsAre("Face_A", "Hair_A", "Body_A", "MossSweater", "BlackJeans", "CanvasSneakers"));
    EXPECT_TRUE(shoes);
}

TEST_F(HubWidgets, OnlyAnotherIdReplacesTheModel) {
    const Handle<Node> heroine = &Stand().Child(0);
    const auto context = Stand().GetComponent<DataContext>();
    // Neither the same source nor the same id may rebuild the model: the old handle must hold,
    // with one child and all seven parts.
    context->SetSource(context->Source());
    Shown().SetCharacterId(CharacterConstants::MAIN_CHARACTER_ID);
    Play("run 0.1");
    EXPECT_TRUE(heroine && Stand().ChildCount() == 1);
    EXPECT_EQ(Parts().size(), 7);

    Shown().SetCharacterId(CharacterConstants::VESSALY_ID);
    Play("run 0.1");
    // The animation is triggered on the bindable and must reach the animator of the new model.
    Shown().TriggerAnimation("laugh");
    Play("run 0.1");
    EXPECT_TRUE(!heroine && Stand().ChildCount() == 1);
    EXPECT_EQ(Stand().GetComponentInChildren<Animator>()->CurrentState(), "laugh");
}

TEST_F(HubWidgets, TheTopBarFollowsSleepAndSpending) {
    Play("wait MON");
    Get<IScreensNavigationService>().PushPopup("GoToSleepPopup", true, ScreenEnterAnimationType::None);
    Play("tap Go to sleep\nabsent GoToSleepPopup\nwait TUE\nwait Day");

    auto& energy = Get<IEnergyService>();
    // Spends all but three points, whatever the balance was, so the bar must read 3 of the
    // maximum.
    energy.ConsumeEnergyPoints(energy.CurrentEnergyPoints() - 3);
    Play(Format("wait 3/{0}", energy.MaxEnergyPoints()));
}

TEST_F(HubWidgets, TheHomeWidgetReturnsToTheHubWithoutOpeningAnother) {
    Play("tap HomeWidget\nrun 0.2");
    EXPECT_EQ(Play("state")["views"].dump(), R"(["MainHubView"])");
}

} // namespace
} // namespace Duskmere::Testing
