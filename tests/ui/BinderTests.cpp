/*
 * Checks binders by showing small node trees bound to a view model, changing the model and reading
 * the components. A test either changes the sample model that `ShowBound` returns, or fills the
 * fixture's own `Model` and calls `ShowExtras`. Frames are run explicitly where lighting or
 * animation needs them. Errors that a binder is expected to log must be taken from `Logs`, and the
 * matchers also check that there was exactly one.
 */
#include "foundation/game/ids/ItemIds.h"
#include "platform/animation/animator/Animator.h"
#include "platform/render/Renderer.h"
#include "platform/render/sprites/Sprite.h"
#include "platform/render/world/WorldLabel.h"
#include "platform/widgets/controls/Scrollbar.h"
#include "platform/widgets/graphics/Image.h"
#include "platform/widgets/layout/LayoutGroup.h"
#include "ui/GameWidgetTest.h"
#include "ui/binders/DataContextDictionaryBinder.h"
#include "ui/binders/icons/AssetLoaderIconBinder.h"
#include "ui/binders/text/RichTextBinders.h"
#include "ui/binders/text/RichTextStringColorUtils.h"

namespace Duskmere::Testing {
namespace {

/// What the sample view model lacks.
class Extras final : public BindableObject {
public:
    Property<Tuple<int, int>> Cooldown{this, "Cooldown"};
    Property<ResourceId> Resource{this, "Resource"};
    DictionaryProperty<StringId, std::shared_ptr<BindableObject>> ById{this, "ById"};
    DictionaryProperty<std::string, std::shared_ptr<AnimatorTrigger>> AnimatorTriggers{this, "AnimatorTriggers"};

    // A property added to this class must be listed here too, or its type description will lack
    // it.
    static void Describe(TypeBuilder<Extras>& type) {
        type.Base<BindableObject>();
        type.Properties<&Extras::Cooldown, &Extras::Resource, &Extras::ById, &Extras::AnimatorTriggers>();
    }
};

class LibraryIconBinder final : public AssetLoaderIconBinder<ResourceId, AssetLibrary> {
    // An id without an image gives no sprite instead of an exception, and the binder then clears
    // the image. The id "Coins" is looked up as "Images/UI/Resources/Coins".
    std::shared_ptr<Sprite> GetIcon(const ResourceId& id, AssetLibrary& library) override {
        return library.TryLoad<Sprite>("Images/UI/Resources/" + id.Name());
    }
};

class GameBinders : public GameWidgetTest {
protected:
    // Creates the nodes first and sets the source afterwards, so the binders meet the model once
    // they already exist. Values put in `Model` before the call serve as their starting values.
    void ShowExtras(const std::string& nodes) {
        Show(R"(<Node name="Screen"><DataContext/>)" + nodes + "</Node>");
        On<DataContext>("Screen").SetSource(Box(Model));
    }

    // Shared with the data context, so changes made after `ShowExtras` reach the binders.
    std::shared_ptr<Extras> Model = std::make_shared<Extras>();
};

// The last two nodes give no format, so the words "Chapter" and "Book" come from the binders'
// defaults. `Most` is not set here: the expected 10 is the sample's starting value.
TEST_F(GameBinders, TextsFollowTheirValuesThroughTheirFormats) {
    auto& model = ShowBound(R"(
        <Node name="Plain"><Label/><RichTextBinder path="Number"/></Node>
        <Node name="Coins"><Label/><RichTextBinder path="Number" formatString="{0:N0} coins"/></Node>
        <Node name="World"><WorldLabel/><RichText3DBinder path="Most" formatString="-{0}"/></Node>
        <Node name="Two"><Label/><TwoArgumentsTextBinder firstArgumentPath="Number" secondArgumentPath="Most"/></Node>
        <Node name="Three"><Label/>
          <ThreeArgumentsTextBinder firstArgumentPath="Title" secondArgumentPath="Number" thirdArgumentPath="Most"/>
        </Node>)");
    model.Number = 1200;
    model.Title = "II";

    EXPECT_EQ(TextOf("Plain"), "1200");
    EXPECT_EQ(TextOf("Coins"), "1,200 coins");
    EXPECT_EQ(On<WorldLabel>("World").Text(), "-10");
    EXPECT_EQ(TextOf("Two"), "Chapter 1200/10");
    EXPECT_EQ(TextOf("Three"), "Book II ► Chapter 1200/10");
}

// The format has no place for the third argument. The error is logged once, and the first two
// arguments, 0 and 10, are still filled in.
TEST_F(GameBinders, AFormatWithTooFewArgumentsIsReportedAndStillShown) {
    ShowBound(R"(<Node name="Three"><Label/>
        <ThreeArgumentsTextBinder firstArgumentPath="Number" secondArgumentPath="Most" thirdArgumentPath="Title"
                                  formatString="{0} of {1}"/></Node>)");
    EXPECT_THAT(Logs.TakeErrors(), ElementsAre(HasSubstr("Require format string with three arguments")));
    EXPECT_EQ(TextOf("Three"), "0 of 10");
}

TEST_F(GameBinders, ACooldownIsShownAsAPairOrByItsFormat) {
    // Set before the nodes exist, so this covers the value found on binding and not a later
    // change.
    Model->Cooldown = Tuple<int, int>{3, 10};
    ShowExtras(R"(<Node name="Pair"><Label/><ReviveCooldownTextBinder path="Cooldown"/></Node>
                  <Node name="Turns"><Label/><ReviveCooldownTextBinder path="Cooldown" formatString="{0}/{1}"/></Node>)");
    // Without a format the pair is printed as a whole; with one, its parts become separate
    // arguments, {0} being 3 and {1} being 10.
    EXPECT_EQ(TextOf("Pair"), "(3, 10)");
    EXPECT_EQ(TextOf("Turns"), "3/10");
}

TEST_F(GameBinders, ATextThatIsNoColourLeavesTheLabelAsItWas) {
    auto& model = ShowBound(R"(<Node name="Text"><Label/><TextColorBinder path="Title"/></Node>)");
    // Discards anything the sample's starting title logged on binding, so the check below sees
    // only the error for "dusky".
    Logs.TakeErrors();
    model.Title = "#FFBC4A";
    model.Title = "dusky";
    EXPECT_THAT(Logs.TakeErrors(), ElementsAre(HasSubstr("TextColorBinder could not parse color dusky")));
    // The label still has the colour from the valid title before. #FFBC4A carries no alpha, so it
    // reads back with a full FF added.
    EXPECT_EQ(RichTextStringColorUtils::AddColor("abc", On<Label>("Text").GetColor()), "<color=#FFBC4AFF>abc</color>");
}

TEST_F(GameBinders, AnIconStaysWithoutAnIdAndGoesWithAnIdThatHasNone) {
    // The markup below names this type, so it has to be registered first.
    Types().Add<LibraryIconBinder>();
    Model->Resource = ResourceId("Coins");
    ShowExtras(R"(<Node name="Icon"><Image/><LibraryIconBinder sourcePath="Resource"/></Node>)");

    // An empty id means that nothing is known yet, so the old sprite stays.
    Model->Resource = ResourceId();
    ASSERT_TRUE(On<Image>("Icon").GetSprite());
    EXPECT_EQ(On<Image>("Icon").GetSprite()->AssetName(), "Coins");

    // A real id without an image clears the sprite, so that no icon of another resource is left
    // showing.
    Model->Resource = ResourceId("Moonlight");
    EXPECT_FALSE(On<Image>("Icon").GetSprite());
}

// Progress fills what the base leaves: a fraction of 0 gives 0.1, and 0.5 gives 0.1 + 0.9 * 0.5 =
// 0.55. The refused 1.5 leaves the bar at 0.55, while the spacing binder has no such range and
// takes it.
TEST_F(GameBinders, ProgressGrowsFromTheBaseAndRefusesWhatIsOutOfRange) {
    auto& model = ShowBound(R"(
        <Use template="UI/Kit/ProgressBar" name="Bar"><ProgressBarBinder progressPath="Fraction" baseValue="0.1"/></Use>
        <Node name="Row"><HorizontalLayoutGroup/><HorizontalLayoutGroupSpacingBinder path="Fraction"/></Node>)");
    EXPECT_FLOAT_EQ(On<Scrollbar>("Bar").Size(), 0.1F);

    model.Fraction = 0.5F;
    model.Fraction = 1.5F;
    EXPECT_THAT(Logs.TakeErrors(), ElementsAre(HasSubstr("[0 - 1]. Set value: 1.5")));
    EXPECT_FLOAT_EQ(On<Scrollbar>("Bar").Size(), 0.55F);
    EXPECT_FLOAT_EQ(On<HorizontalLayoutGroup>("Row").Spacing(), 1.5F);
}

TEST_F(GameBinders, ATapAndALongPressEachRunTheirOwnCommand) {
    auto& model = ShowBound(R"(<Node name="Card" size="300"><Image/><LongTouchButton/>
        <LongTouchButtonBinder touchPath="Count" onLongTouchPath="Restock"/></Node>)");
    // The first number tells of taps and the second of long presses, so one comparison also shows
    // that the other command did not run.
    const auto counts = [&] { return std::pair(model.Number.Get(), model.Items->Count()); };

    Press("Card", 0.3F);
    EXPECT_EQ(counts(), std::pair(1, 0));
    // Held long enough to count as a long press, which must not count as a tap when the finger
    // lifts.
    Press("Card", 1.2F);
    EXPECT_EQ(counts(), std::pair(1, 1));

    // `Drag` leaves the finger down, so the next second is still part of the hold. Having moved
    // away, the finger triggers neither command, even when it lifts.
    Drag(BoundsOf("Card").Center(), {10, 10});
    RunSeconds(1);
    Send(FingerEvent{FingerPhase::Up, {10, 10}});
    // `Number` is already 1, so with a limit of 1 a further tap changes nothing.
    model.Most = 1;
    Press("Card", 0.1F);
    EXPECT_EQ(counts(), std::pair(1, 1));
}

TEST_F(GameBinders, TheLightFollowsItsTextAndIsNeutralOnceDisabled) {
    auto& model = ShowBound(R"(<Node name="Light"><DM_GlobalLightSetting tintColor="#00F"/>
        <GlobalLightBinder path="Title"><Item value="Night" tintColor="#F00"/></GlobalLightBinder></Node>)");
    // Runs a frame before reading, because the light's colour is to reach the renderer's globals
    // first.
    const auto tint = [&] {
        RunFrames();
        return GetRenderer().Globals().GetColor(Renderer::GlobalTintName).ToString();
    };
    model.Title = "Night";
    EXPECT_EQ(tint(), "#FF0000FF");
    // The match is case-sensitive: "night" finds no item, so the tint falls back to the setting's
    // own blue.
    model.Title = "night";
    EXPECT_EQ(tint(), "#0000FFFF");
    // Disabling must undo the tint; otherwise the blue would outlast the node that set it.
    Find("Light").SetActive(false);
    EXPECT_EQ(tint(), "#FFFFFFFF");
}

TEST_F(GameBinders, ANestedContextGetsTheItemUnderItsKey) {
    Model->ById->Add(StringId("Left"), std::make_shared<SampleItem>("Lantern"));
    // The nested context has no source of its own: the binder gives it the item under "Left", and
    // the text binder inside reads `Name` from that item.
    ShowExtras(R"(<DataContextDictionaryBinder dictionaryPath="ById" key="Left" target="Slot"/>
                  <Node name="Slot"><DataContext/><Label/><RichTextBinder path="Name"/></Node>)");
    EXPECT_EQ(TextOf("Slot"), "Lantern");

    // Replaces the whole dictionary with an empty one. The missing key is reported, and the nested
    // context is unbound instead of keeping the old item.
    Model->ById = std::make_shared<DataContextDictionaryBinder::Dictionary>();
    EXPECT_THAT(Logs.TakeErrors(), ElementsAre(HasSubstr("Missing key: Left at dictionary path ById")));
    EXPECT_FALSE(On<DataContext>("Slot").IsBound());
}

// With `inverse` set, the main targets are enabled while the flag is false and the inverse targets
// while it is true. Running true and then false switches each component both ways.
TEST_F(GameBinders, AFlagSwitchesComponents) {
    auto& model = ShowBound(R"(<Node name="Sign"><Image/>
        <BoolComponentSelector path="Flag" inverse="true" targets="Image">
          <inverseTargets><Item target="Words" component="Label"/></inverseTargets>
        </BoolComponentSelector>
        <Node name="Words"><Label/></Node></Node>)");
    for (const bool flag : {true, false}) {
        model.Flag = flag;
        EXPECT_EQ(On<Image>("Sign").IsEnabled(), !flag);
        EXPECT_EQ(On<Label>("Words").IsEnabled(), flag);
    }
}

TEST_F(GameBinders, TriggersPlayWhetherTheyCameBeforeTheBinderOrAfterIt) {
    const auto early = std::make_shared<AnimatorTrigger>();
    const auto late = std::make_shared<AnimatorTrigger>();
    // Added before the binder exists, so the binder has to pick up entries already there.
    Model->AnimatorTriggers->Add("Bow", early);
    ShowExtras(R"(<Node name="Actor"><AnimationTriggerDictionaryBinder/><Animator><controller><AnimatorController>
        <State name="Idle"/><State name="Bow"/><State name="Wave"/></AnimatorController></controller></Animator></Node>)");
    // The frame lets the animator act on the trigger before its state is read.
    const auto stateAfter = [&](AnimatorTrigger& trigger) {
        trigger.SetTrigger();
        RunFrames();
        return On<Animator>("Actor").CurrentState();
    };

    EXPECT_EQ(stateAfter(*early), "Bow");
    Model->AnimatorTriggers->Add("Wave", late);
    EXPECT_EQ(stateAfter(*late), "Wave");
    // A removed trigger must be disconnected: setting it again leaves the animator in "Wave".
    Model->AnimatorTriggers->Remove("Bow");
    EXPECT_EQ(stateAfter(*early), "Wave");

    Find("Actor").DestroyImmediate();
    // "Wave" was still in the dictionary, so destroying the node is what empties it.
    EXPECT_TRUE(Model->AnimatorTriggers->IsEmpty());
}

} // namespace
} // namespace Duskmere::Testing
