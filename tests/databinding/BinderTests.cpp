/*
 * Drives the binder components on small screens written as XML. Open builds a screen around a
 * SampleViewModel and returns the model; a test then changes the model and reads the widgets, or
 * operates a widget and reads the model. Giving Context() another source rebinds the screen, and a
 * null source ends the binding, after which model and widgets no longer affect each other. Where
 * an effect depends on frames or input, RunFrames, Tap and Send supply them. The asset checks at
 * the end judge the same kind of XML without instantiating it.
 */
#include "SampleScreenTest.h"
#include "databinding/contexts/BindingManager.h"
#include "databinding/conversion/ValueConverterProvider.h"
#include "databinding/selectors/BitArraySlim.h"
#include "platform/animation/AnimationTypes.h"
#include "platform/animation/animator/Animator.h"
#include "platform/render/sprites/Sprite.h"
#include "platform/widgets/controls/Dropdown.h"
#include "platform/widgets/controls/Slider.h"
#include "platform/widgets/controls/Toggle.h"
#include "platform/widgets/graphics/Image.h"

namespace Brindle::DataBinding::Testing {
namespace {

class BinderTest : public SampleScreenTest {
protected:
    /// The names of the active children of the screen.
    std::string Shown() {
        std::string names;
        for (const auto& child : Find("Screen").Children()) {
            names += child->IsActiveSelf() ? child->Name() : "";
        }
        return names;
    }

    std::string SpriteOn(std::string_view name) {
        const auto& sprite = On<Image>(name).GetSprite();
        return sprite ? sprite->AssetName() : "";
    }

    // Runs the asset check on XML that is parsed but not instantiated. Errors logged along the way
    // are discarded; the returned faults are what the tests compare.
    std::vector<std::string> FaultsOf(std::string_view xml) {
        AssetCheck check(Assets(), Types());
        check.CheckObject(*Assets().Parse(xml, "Screen.xml"));
        Logs.TakeErrors();
        return check.Faults();
    }
};

TEST_F(BinderTest, LabelsFollowTheSourceEvenWhileHidden) {
    auto& model = Open(R"(
        <Node name="Plain"><Label/><TextBinder path="Sky"/></Node>
        <Node name="Coins"><Label/><TextBinder path="Number" formatString="{0:N0} coins"/></Node>
        <Node name="Joined"><Label/><RichTextMultiBinder configs="Number,Most"/></Node>
        <Node name="Ratio"><Label/><TextMultiBinder configs="Number,Most" formatString="{0}/{1}"/></Node>)");
    Find("Coins").SetActive(false);
    // Coins is inactive at this point, yet its text has to be current. Joined has neither format
    // nor separator, so 1200 and 10 read 120010.
    model.Number = 1200;
    EXPECT_THAT((std::array{TextOf("Plain"), TextOf("Coins"), TextOf("Joined"), TextOf("Ratio")}),
                ElementsAre("Clear", "1,200 coins", "120010", "1200/10"));

    Context().SetSource(Box(std::make_shared<SampleViewModel>()));
    model.Number = 5;
    EXPECT_EQ(TextOf("Ratio"), "0/10");
}

TEST_F(BinderTest, AButtonFollowsItsCommandAndRunsItOnlyWhenItMay) {
    auto& model = Open(R"(<Node name="Go" size="200"><Button/><ButtonBinder path="Count"/></Node>)");
    model.Most = 1;
    On<Button>("Go").Click();
    // The first click brings Number up to Most. The second must do nothing, even though no frame
    // has run in between.
    On<Button>("Go").Click();
    EXPECT_EQ(model.Number.Get(), 1);
    RunFrames();
    EXPECT_FALSE(On<Button>("Go").IsInteractable());

    model.Most = 5;
    // The command destroys the screen that holds its own button and binder, in the middle of their
    // click.
    model.Count = MakeCommand(&model, [&] { Find("Screen").DestroyImmediate(); });
    RunFrames();
    Tap("Go");
    EXPECT_FALSE(Stage().FindDescendant("Screen"));
}

TEST_F(BinderTest, ControlsWriteBackOnlyWhileBound) {
    auto& model = Open(R"(
        <Node name="Toggle"><Toggle/><ToggleBinder path="Flag"/></Node>
        <Node name="Slider"><Slider/><SliderBinder valuePath="Number" maxValuePath="Most"/></Node>
        <Node name="Choice"><Dropdown/><DropdownBinder valuePath="Sky" stringOptionsPath="Words"/></Node>)");
    model.Words = {"Clear", "Rain", "Fog"};
    On<Toggle>("Toggle").SetIsOn(true);
    // Number takes whole values, so 6.8 is rounded to 7. Option 2 below is the text Fog, which is
    // converted to the enum.
    On<Slider>("Slider").SetValue(6.8F);
    On<Dropdown>("Choice").SetValue(2);
    EXPECT_TRUE(model.Flag && model.Number == 7 && model.Sky == Weather::Fog);

    Context().SetSource(nullptr);
    On<Toggle>("Toggle").SetIsOn(false);
    EXPECT_TRUE(model.Flag.Get());

    // Both values change while unbound. On rebinding, the slider needs its new maximum before its
    // value, or 40 would be cut to the old limit of 10.
    model.Most = 50;
    model.Number = 40;
    Context().SetSource(Box(&model));
    EXPECT_EQ(On<Slider>("Slider").GetValue(), 40);
    EXPECT_EQ(On<Dropdown>("Choice").GetValue(), 2);
}

TEST_F(BinderTest, AnInputFieldVetsTypingAndReportsAtTheEndOfAnEdit) {
    auto& model = Open(R"(<Use template="UI/Kit/InputField">
        <InputFieldBinder textPath="Title" validateInputPath="Validator" valueChangedCommandPath="Count" updateSourceTrigger="EditEnd"/></Use>)");
    // Returning a null character rejects the typed one, so axb becomes ab.
    model.Validator = [](const std::string&, int, char32_t added) { return added == U'x' ? U'\0' : added; };
    Tap("InputField");
    Send(TypedTextEvent{"axb"});
    EXPECT_EQ(model.Title.Get(), "");
    // A tap elsewhere ends the edit. With the EditEnd trigger the title is written at that moment,
    // and the command has run once for the three characters typed.
    Tap(Vector2(5, 5));
    EXPECT_EQ(model.Title.Get(), "ab");
    EXPECT_EQ(model.Number.Get(), 1);
}

TEST_F(BinderTest, LooksFollowTheSource) {
    auto& model = Open(R"(
        <Node name="Bar" size="10"><Image/><FillAmountBinder path="Fraction"/><ColorBinder path="Tint"/><UiRectBinder sizeDeltaPath="Point"/></Node>
        <Node name="Mood"><Image color="#00F"/><ColorSetter path="Sky"><Item value="Fog" color="#F00"/></ColorSetter></Node>
        <Node name="Styled">
          <Image/>
          <CustomSetter path="Sky" component="Image">
            <Item value="Fog"><Item targetPath="Nothing" value="Integer:1"/><Item targetPath="FillAmount" value="Float:0.5"/></Item>
          </CustomSetter>
        </Node>
        <Node name="Go">
          <Button/><InteractableBinder path="Flag" targets="."/><ComponentGetter path="Control" component="Button"/>
          <CustomBinder target="Bar"><Item path="Point" targetPath="LocalScale"/></CustomBinder>
        </Node>)");
    EXPECT_EQ(On<Image>("Mood").GetColor(), Color::Parse("#00F"));
    // ComponentGetter works the other way round: it puts the Button into the model and takes it
    // out again when the source goes.
    EXPECT_FALSE(model.Control->IsInteractable());
    model.Fraction = 0.25F;
    model.Tint = Color::Black();
    model.Point = {3, 4};
    // Fog matches the single item of each setter. In Styled the unknown property is logged, and
    // the item after it still sets the fill.
    model.Sky = Weather::Fog;
    EXPECT_EQ(On<Image>("Bar").FillAmount(), 0.25F);
    EXPECT_EQ(On<Image>("Bar").GetColor(), Color::Black());
    EXPECT_EQ(On<RectTransform>("Bar").Size(), Vector2(3, 4));
    EXPECT_EQ(Find("Bar").LocalScale().y, 4);
    EXPECT_EQ(On<Image>("Mood").GetColor(), Color::Parse("#F00"));
    EXPECT_EQ(On<Image>("Styled").FillAmount(), 0.5F);
    EXPECT_THAT(Logs.TakeErrors(), ElementsAre(HasSubstr("Invalid propery Nothing, targetType=Image")));

    Context().SetSource(nullptr);
    EXPECT_FALSE(model.Control.Get());
}

TEST_F(BinderTest, ImagesComeByPathOrThroughANamedConverter) {
    auto& model = Open(R"(
        <Node name="Names">
          <SpriteNameConverter missingSprite="Art/Icons/question" emptySprite="Art/Icons/minus">
            <spriteSet><SpriteSet spriteList="Art/Icons/sun,Art/Icons/moon"/></spriteSet>
          </SpriteNameConverter>
        </Node>
        <Node name="Double"><SpriteNameConverter/></Node>
        <Node name="Named"><Image/><ImageBinder path="Title" converterName="SpriteNameConverter"/></Node>
        <Node name="Loaded"><Image/><ImageBinder path="Title"/></Node>)");
    EXPECT_THAT(Logs.TakeErrors(), ElementsAre("Converter SpriteNameConverter is already added"));
    // An empty title selects the converter's emptySprite in Named, but leaves Loaded, which uses
    // the title as an asset path, without a sprite.
    EXPECT_EQ(SpriteOn("Named") + "," + SpriteOn("Loaded"), "minus,");
    model.Title = "Art/Icons/star";
    // The converter's set holds sun and moon, so Named falls back to missingSprite while Loaded
    // loads the star by its path.
    EXPECT_EQ(SpriteOn("Named") + "," + SpriteOn("Loaded"), "question,star");
    Find("Loaded").DestroyImmediate();
    model.Title = "moon";
    EXPECT_EQ(SpriteOn("Named"), "moon");

    // The converter in Double was refused as a duplicate, so its end must not remove the
    // registered one. That one leaves with Names.
    Find("Double").DestroyImmediate();
    EXPECT_TRUE(ValueConverterProvider::Instance().GetNamedConverter("SpriteNameConverter"));
    Find("Names").DestroyImmediate();
    EXPECT_FALSE(ValueConverterProvider::Instance().GetNamedConverter("SpriteNameConverter"));
}

TEST_F(BinderTest, SelectorsShowWhatTheValueChooses) {
    auto& model = Open(R"(
        <EnumSelector path="Sky"><Item value="Clear" targets="A"/><Item value="Rain" targets="A,B"/></EnumSelector>
        <IntSelector path="Number" testFunction="Less"><Item value="0" targets="C"/><Item value="5" targets="D"/></IntSelector>
        <Node name="A"/><Node name="B"/><Node name="C"/><Node name="D"/>
        <Node name="E"><BoolSelector path="Flag" targets="."/></Node>
        <Node name="F"><BoolSelector path="Items.Count" inverse="true" targets="."/></Node>)");
    // Less shows a target when its item value is below Number. At 0 neither item qualifies; at 5,
    // 0 < 5 shows C but 5 < 5 keeps D hidden; at 7 both show.
    EXPECT_EQ(Shown(), "AF");
    model.Sky = Weather::Rain;
    model.Number = 5;
    // E has been hidden by the selector it carries, which must go on listening while inactive to
    // show it again.
    model.Flag = true;
    EXPECT_EQ(Shown(), "ABCEF");
    model.Sky = Weather::Fog;
    model.Number = 7;
    // Restock fills Items, so the count is no longer zero and the inverse selector hides F. No
    // item names Fog, which hides A and B.
    model.Restock->Execute();
    EXPECT_EQ(Shown(), "CDE");
}

TEST(BitArraySlimTest, KeepsBitsApartAcrossTheWordBoundary) {
    // With 32 the cleared bit is 31, the last of a 32-bit word; with 33 it is bit 32, the first of
    // the next. Its neighbour must stay set.
    for (const int length : {32, 33}) {
        BitArraySlim bits(length);
        bits.SetAll(true);
        bits.Set(length - 1, false);
        EXPECT_TRUE(bits.Get(0) && bits.Get(length - 2) && !bits.Get(length - 1));
        EXPECT_THROW(bits.Get(length), ArgumentOutOfRangeError);
    }
    EXPECT_THROW(BitArraySlim(0), ArgumentOutOfRangeError);
}

TEST_F(BinderTest, AnAnimatorGetsWhatWasSetWhileItCouldNotListen) {
    RegisterAnimationTypes(Types(), Assets());
    Instantiate(Screen(R"(<Node name="Actor">
        <AnimatorBinder path="Wave" parameterType="Trigger"/><AnimatorBinder path="Number" parameterType="Int" parameterName="Mood"/>
        <Animator><controller><AnimatorController><State name="Idle"/><State name="Waving" trigger="Wave"/></AnimatorController></controller></Animator>
        </Node>)"));
    auto& model = On<SampleViewModel>("Screen");
    auto& animator = On<Animator>("Actor");
    // The trigger is set before a frame has run and stays pending until the animator can take it.
    model.Wave->SetTrigger();
    RunFrames();
    EXPECT_EQ(animator.CurrentState(), "Waving");
    EXPECT_FALSE(model.Wave->PendingTrigger);

    // A trigger set while the actor is hidden still works after one frame but has lapsed after
    // two. The integer arrives in both cases.
    for (const auto& [framesHidden, expected] : {std::pair{1, "Waving"}, std::pair{2, "Idle"}}) {
        Find("Actor").SetActive(false);
        model.Wave->SetTrigger();
        model.Number = framesHidden;
        RunFrames(framesHidden);
        Find("Actor").SetActive(true);
        RunFrames();
        EXPECT_EQ(animator.CurrentState(), expected);
        EXPECT_EQ(animator.GetInteger("Mood"), framesHidden);
    }

    Context().SetSource(nullptr);
    model.Wave->SetTrigger();
    EXPECT_TRUE(model.Wave->PendingTrigger);
}

TEST_F(BinderTest, NestedAndProxyContextsFollowTheOuterOne) {
    auto& model = Open(R"(
        <DataContextBinder path="Selected" target="Card"/>
        <Node name="Card"><DataContext/></Node>
        <Node name="Far"><ProxyDataContext realDataContext="Card"/><Label/><TextBinder path="Name"/></Node>)");
    // Selected becomes the source of Card, and the proxy on Far passes Card's context on to the
    // label.
    model.Selected = Item("Bun");
    EXPECT_EQ(TextOf("Far"), "Bun");
    model.Selected = Item("Tea");
    EXPECT_EQ(TextOf("Far"), "Tea");

    const Handle<DataContext> card = &On<DataContext>("Card");
    // Ending the outer registration must unbind the inner context too. Destroying Far then takes
    // its binding off Card's list.
    Find("Screen").GetComponent("DataContextRegister")->Destroy();
    EXPECT_FALSE(card->IsBound());
    Find("Far").DestroyImmediate();
    EXPECT_THAT(card->GetBindingList(), IsEmpty());
}

/// A source that announces nothing by itself.
struct Signpost final : Object {
    static void Describe(TypeBuilder<Signpost>& type) {
        type.Base<Object>();
        type.Properties<&Signpost::Text, &Signpost::Arms>();
    }

    std::string Text;
    std::shared_ptr<ObservableList<std::shared_ptr<Signpost>>> Arms =
        std::make_shared<ObservableList<std::shared_ptr<Signpost>>>();
};

TEST_F(BinderTest, ANamedSourceIsBoundWhenItComesAndNotifiedByHand) {
    Show(
        R"(<Node name="Post"><DataContext/><DataContextRegister requiredSource="Crossroads"/><Label/><TextBinder path="Text"/>
              <CollectionBinder collectionPath="Arms"><Node><DataContext/><Label/><TextBinder path="Text"/></Node></CollectionBinder></Node>)");
    TypeOf<Signpost>();
    const auto post = std::make_shared<Signpost>();
    const auto arm = std::make_shared<Signpost>();
    post->Arms->Add(arm);
    auto& manager = BindingManager::Instance();
    // The screen was built before this name existed; the source is bound once a frame has run.
    manager.AddSource(post, "Crossroads");
    RunFrames();

    // Plain fields raise nothing, so the labels change when the manager is told: first for the
    // post, then for an item inside its collection.
    post->Text = "Docks";
    arm->Text = "Left";
    manager.NotifyPropertyChanged(*post, "Text");
    EXPECT_EQ(TextOf("Post"), "Docks");
    manager.NotifyItemPropertyChanged(*post, *post->Arms, *arm, "Text");
    EXPECT_THAT(RowsOf("Post"), ElementsAre("Left"));
    manager.RemoveSource(post);
    EXPECT_FALSE(On<DataContext>("Post").IsBound());
}

TEST_F(BinderTest, AFaultyBinderSaysWhereItIsAndLeavesTheOthersWorking) {
    // This label has no DataContext to bind to, which gives the first of the errors below.
    Show(R"(<Node name="Lost"><Label/><TextBinder path="Title"/></Node>)");
    Open(R"(<Node name="Bare"><ButtonBinder path="Count"/><DataContextBinder path="Selected" target="Screen"/></Node>
            <Node name="Sum"><Label/><TextMultiBinder><Item path=""/><Item path="Most"/></TextMultiBinder></Node>)");
    EXPECT_THAT(Logs.TakeErrors(), ElementsAre(HasSubstr("Failed to find DataContext"),
                                               AllOf(HasSubstr("Require Button Component"), HasSubstr("Bare")),
                                               HasSubstr("Invalid target"), "sourcePath is null"));
    // The item with the empty path is logged and left out; Most still writes its 10.
    EXPECT_EQ(TextOf("Sum"), "10");
}

TEST_F(BinderTest, CheckingAssetsFindsTyposWithoutOpeningTheScreen) {
    // Each fragment must give exactly one fault. Rows are checked against the element type of
    // their collection, and nested contexts against the type of the bound property or the named
    // sourceType.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Label/><TextBinder path="Titel"/>)", "Screen.xml:1: TextBinder: SampleViewModel has no property 'Titel'"},
        {R"(<Label/><TextBinder path="Chosen.Name"/>)", "no property 'Chosen'"},
        {R"(<Button/><ButtonBinder path="Title"/>)", "does not convert to ICommand"},
        {R"(<BoolSelector path="Selected" targets="."/>)", "does not convert to bool"},
        {R"(<ToggleBinder path="Flag"/>)", "Require Toggle Component"},
        {R"(<CustomBinder target="."><Item path="Flag" targetPath="Visible"/></CustomBinder>)",
         "Invalid target path Visible"},
        {R"(<EnumSelector path="Sky"><Item value="Snow" targets="."/></EnumSelector>)", "no value named Snow"},
        {R"(<CollectionBinder collectionPath="Title"><Node><DataContext/></Node></CollectionBinder>)",
         "not a collection"},
        {R"(<CollectionBinder collectionPath="Items"><Node><DataContext/><Label/><TextBinder path="Title"/></Node></CollectionBinder>)",
         "SampleItem has no property 'Title'"},
        {R"(<DataContextBinder path="Selected" target="Card"/><Node name="Card"><DataContext/><Label/><TextBinder path="Title"/></Node>)",
         "SampleItem has no property 'Title'"},
        {R"(<Node><DataContext sourceType="RareItem"/><Label/><TextBinder path="Title"/></Node>)",
         "RareItem has no property 'Title'"},
        {R"(<Node><DataContext/><DataContextRegister requiredSource="SampelViewModel"/></Node>)",
         "no class named SampelViewModel"}};
    for (const auto& [nodes, fault] : cases) {
        EXPECT_THAT(FaultsOf(Screen(nodes)), ElementsAre(HasSubstr(fault))) << nodes;
    }
    // Neither is a fault: a converter may be registered outside the checked screen, and Selected
    // may hold a RareItem, which has Stars.
    EXPECT_THAT(FaultsOf(Screen(R"(<Label/><TextMultiBinder configs="Selected.Stars,Items.Count"/>
                                   <Node><Image/><ImageBinder path="Sky" converterName="Elsewhere"/></Node>)")),
                IsEmpty());
}

} // namespace
} // namespace Brindle::DataBinding::Testing
