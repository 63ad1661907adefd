/*
 * Checks where the command of a restriction leads, without opening the screens themselves. The
 * fixture starts the real game for its services but gives the commands a navigation spy. A test
 * executes a command, then reads the id and data of the last push through Opened. The shortfall
 * test at the end needs no game, as it builds its bindable directly.
 */
#include "CityTest.h"
#include "characters/tags/ITagsService.h"
#include "ui/navigation/IScreensNavigationService.h"
#include "world/actions/ISimActionService.h"
#include "world/restrictions/Restrictions.h"
#include "world/screens/WorldScreenData.h"
#include "world/screens/restrictions/RestrictionItems.h"
#include "world/screens/restrictions/RestrictionsUtils.h"

namespace Duskmere::Testing {
namespace {

using Enter = ScreenEnterAnimationType;
using Exit = ScreenExitAnimationType;
using Id = const std::string&;

/// Remembers the last view or popup that was pushed, and opens nothing.
struct NavigationSpy final : Object, IScreensNavigationService {
    // The last push counts as the current view, popups included, so one command can set the view
    // that the next one sees.
    std::string CurrentView() const override { return Pushed; }
    // Copies both values into the members, and the next push overwrites them.
    void PushView(Id id, Enter, ScreenDataPtr data) override { std::tie(Pushed, Data) = std::tie(id, data); }
    void PushPopup(Id id, bool, Enter enter, ScreenDataPtr data, PopupBlockerTransparency, bool, bool) override {
        PushView(id, enter, data);
    }

    // The remaining calls leave no trace, so a route that used SetView or a toast would fail the
    // check of the id in Opened.
    void PopAllViews() override {}
    void SetView(Id, Enter, Exit, ScreenDataPtr) override {}
    void PopView(Exit, OnExitAnimationFinishedDelegate) override {}
    void SetViewCheckpoint(Id) override {}
    void PopViewToCheckpoint(Id, Exit) override {}
    bool HasViewCheckpoint(Id) const override { return false; }
    void PopPopup(Exit, OnExitAnimationFinishedDelegate) override {}
    void SetPopupCheckpoint(Id) override {}
    void PopPopupToCheckpoint(Id, Exit) override {}
    bool HasPopupsOpened() const override { return false; }
    void PushOverallPopup(Id, Enter, ScreenDataPtr, int, PopupBlockerTransparency, bool, bool) override {}
    void PopOverallPopup(Id, Exit) override {}
    void ShowLoadingPopup() override {}
    void HideLoadingPopup() override {}
    void PushToast(Id, bool, Enter, ScreenDataPtr, PopupBlockerTransparency, bool) override {}

    std::string Pushed;
    ScreenDataPtr Data;
};

class RestrictionRoutes : public CityTest {
protected:
    RestrictionRoutes() { OpenHub(); }

    std::shared_ptr<ICommand> CommandFor(const IRestriction& restriction) {
        // The restriction is always treated as one on TheLedger, which is why the growth test
        // expects the library as the queued location.
        return RestrictionsUtils::GetRestrictionCommand(restriction, Navigation, &Get<ITagsService>(),
                                                        *Get<ISimActionService>().GetActionData("TheLedger"));
    }
    template <class Data>
    Data& Opened(Id screen) {
        // A wrong screen is reported without ending the test; data of another type then makes the
        // reference cast below throw. The reference returned is to data that the spy holds, so
        // read it before the next push.
        EXPECT_EQ(Navigation->Pushed, screen);
        return dynamic_cast<Data&>(*Navigation->Data);
    }

    const CharacterId Ilo{"Ilo"};
    const std::shared_ptr<NavigationSpy> Navigation = std::make_shared<NavigationSpy>();
};

TEST_F(RestrictionRoutes, GrowthLeadsToTheRightTabOfTheRightCharacter) {
    const auto follow = [&](const IRestriction& restriction) {
        CommandFor(restriction)->Execute();
        const auto& data = Opened<CharacterScreenModelData>("CharacterView");
        EXPECT_EQ(data.QueuedLocation, LocationId("Borough1_Area2_Library"));
        // The tuple holds copies, so it stays valid when the next restriction replaces the spy's
        // data.
        return std::tuple(data.CharacterId, data.QueuedTab, data.NeededAmount, data.RequiredStat.has_value());
    };
    // The restriction names Ilo, yet the stat leads to the main character. The level and bond
    // routes below keep Ilo and leave RequiredStat empty.
    EXPECT_EQ(follow(StatRestriction(nullptr, Ilo, StatType("Charm"), 7)),
              std::tuple(CharacterConstants::MAIN_CHARACTER_ID, TabSelected::Stats, 7, true));
    EXPECT_EQ(follow(CharacterLevelRestriction(nullptr, Ilo, 3)), std::tuple(Ilo, TabSelected::Level, 3, false));
    EXPECT_EQ(follow(CharacterBondLevelRestriction(nullptr, Ilo, 2)), std::tuple(Ilo, TabSelected::Bond, 2, false));

    // One owned of four needed: both numbers must arrive as they are, not as the difference of 3.
    RestrictionsUtils::ShowActions(LevelUpItemId("BrassCog"), *Navigation, Ilo, std::nullopt, 1, 4);
    const auto& shortfall = Opened<PossibleActionsPopupLevelUpItemViewModelData>("PossibleActionsPopup");
    EXPECT_EQ(std::tuple(shortfall.CharacterId, shortfall.Amount, shortfall.NeededAmount), std::tuple(Ilo, 1, 4));
}

TEST_F(RestrictionRoutes, TheWardrobesCallerIsTheViewAtThePress) {
    // Made before anything is pushed and executed only after the next line has pushed the story
    // tabs. A command that read its caller when it was made would miss StoryTabsView.
    const auto command = CommandFor(ClothesTagRestriction(nullptr, Ilo, TagId("Glam")));
    CommandFor(UniqueActionCompletedRestriction(nullptr, {}))->Execute();
    command->Execute();

    const auto& data = Opened<WardrobeScreenModelData>("WardrobeView");
    EXPECT_EQ(data.Caller, "StoryTabsView");
    EXPECT_TRUE(data.PopScreenOnSave);
    EXPECT_EQ(data.ClothesTag, TagId("Glam"));
    // A restriction with no route fails when its command is requested, not later when it is
    // pressed.
    EXPECT_THROW(CommandFor(NullRestriction(false)), ArgumentError);
}

TEST(StatShortfall, IsFullWhenNothingIsNeededAndHasNoCap) {
    // Nothing needed would mean dividing 0 by 0, so it has to count as full.
    EXPECT_EQ(StatRestrictionBindableObject(StatType("Charm"), 0, 0, true).ProgressAmount.Get(), 1);
    // 3 owned against 2 needed gives 3 / 2 = 1.5, not cut off at 1.
    EXPECT_EQ(StatRestrictionBindableObject(StatType("Charm"), 3, 2, true).ProgressAmount.Get(), 1.5F);
}

} // namespace
} // namespace Duskmere::Testing
