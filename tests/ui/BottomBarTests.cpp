/*
 * Drives the bottom bar with screen events and taps, and reads back which buttons are selected.
 * The fixture starts with two buttons, Home as the default and Wardrobe; tests add more with
 * `AddWidget` and report screens with `Announce`. The last two tests leave the bar aside and check
 * the panel register and the template dictionaries directly.
 */
#include "foundation/eventbus/EventBus.h"
#include "platform/widgets/graphics/Label.h"
#include "ui/GameWidgetTest.h"
#include "ui/bottombar/BottomButtonController.h"
#include "ui/bottombar/BottomNavigationTemplates.h"
#include "ui/bottombar/DynamicBottomNavigationPanelRegister.h"
#include "ui/navigation/ScreenEvents.h"

namespace Duskmere::Testing {
namespace {

class BottomBar : public GameWidgetTest {
protected:
    BottomBar() {
        // Bound first, so the bus is available when the bar and its buttons are created.
        Services().Bind<Tolvane::EventBus::Domain::EventBus>().As<IEventBus>();
        Show(R"(<Node name="Bar"><HorizontalLayoutGroup/><NavigationToggleGroupController/></Node>)");
        AddWidget("Home", "true");
        AddWidget("Wardrobe");
    }

    // The view's name serves as node name, label and screen id alike, so `Find`, `Tap` and
    // `Announce` all take the same text. The node is made under the stage and then moved into the
    // bar.
    void AddWidget(const std::string& view, const std::string& isDefault = "false") {
        Instantiate(Format(R"(<Node name="{0}" size="200"><Image/><Button/><Node name="Text"><Label>{0}</Label></Node>
            <BottomButtonController button="." text="Text" screenId="{0}" selectedByDefault="{1}"/></Node>)",
                           view, isDefault))
            .SetParent(&Find("Bar"));
    }

    template <class Event>
    void Announce(const std::string& view) {
        // Dispatched synchronously, so a test can check the highlight straight afterwards without
        // running a frame.
        Services().Resolve<IEventBus>()->DispatchSync(Event{.ScreenId = view});
    }

    // Joins the ids of all selected buttons: two at once would give "HomeWardrobe" and none an
    // empty text, so comparing with one name also proves that no other is selected.
    std::string Highlighted() {
        std::string views;
        for (const auto& widget : Find("Bar").GetComponentsInChildren<BottomButtonController>()) {
            views += widget->Selected ? widget->ScreenId : "";
        }
        return views;
    }
};

TEST_F(BottomBar, OneWidgetIsHighlightedAsViewsComeAndGo) {
    EXPECT_EQ(Highlighted(), "Home");
    Announce<ScreenPushedEvent>("Home");
    Announce<ScreenPushedEvent>("Wardrobe");
    // No button stands for this screen, so the highlight stays on the last one that has a button.
    Announce<ScreenPushedEvent>("Rewards");
    EXPECT_EQ(Highlighted(), "Wardrobe");

    Announce<ScreenPoppedEvent>("Rewards");
    EXPECT_EQ(Highlighted(), "Wardrobe");
    Announce<ScreenPoppedEvent>("Wardrobe");
    EXPECT_EQ(Highlighted(), "Home");

    // A tap moves the highlight by itself, with no event announced by the test.
    Tap("Wardrobe");
    EXPECT_EQ(Highlighted(), "Wardrobe");
    EXPECT_FALSE(Find("Wardrobe").Find("Text")->IsActiveSelf());
}

TEST_F(BottomBar, AWidgetAddedForTheViewOnShowStartsHighlighted) {
    // The screen comes before its button, so the new button has to learn what is already showing.
    Announce<ScreenPushedEvent>("Rewards");
    AddWidget("Rewards");
    EXPECT_TRUE(On<BottomButtonController>("Rewards").Selected);
}

TEST_F(BottomBar, NoWidgetIsRegisteredTwice) {
    DynamicBottomNavigationPanelRegister widgets;
    // "Home" is already among the five ids, and the refused call leaves their count unchanged.
    EXPECT_THROW(widgets.Add(StringId("Home")), ArgumentError);
    EXPECT_EQ(widgets.NavigationIds().size(), 5);
}

TEST_F(BottomBar, AnExtensionAddsToTheBoundTemplatesAndNotToTheStoredOnes) {
    DynamicBottomNavigationPanelTemplateDictionaryInstaller installer;
    DynamicBottomNavigationPanelTemplateDictionaryExtension extension;
    // Only the keys matter here, so the templates can be null.
    installer.TemplateDictionary.Add(StringId("Home"), nullptr);
    extension.TemplateDictionary.Add(StringId("Mail"), nullptr);
    installer.InstallBindings(Services());
    extension.InstallBindings(Services());

    // One entry from each side makes two, while the installer's own dictionary keeps its one: the
    // bound dictionary is separate from it.
    EXPECT_EQ(Services().Resolve<DynamicBottomNavigationPanelTemplateDictionary>()->size(), 2);
    EXPECT_EQ(installer.TemplateDictionary.size(), 1);
    // "Mail" is already bound, so installing the extension twice is refused.
    EXPECT_THROW(extension.InstallBindings(Services()), ArgumentError);
}

} // namespace
} // namespace Duskmere::Testing
