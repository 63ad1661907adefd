/*
 * Exercises lists that show a view per collection item: plain binders, filtered and sorted
 * collection views, shared and local pools, templates picked by type or by selector, virtualised
 * lists, and a canvas printed section by section. A test opens markup around a sample view model,
 * changes the model's collection and reads the result back with Rows(), which runs frames first.
 * Node names tie the two halves together: Find and On look up "List", "Content", "Pool" or
 * "Screen" as the markup spells them. A shared pool is instantiated before the list that draws
 * from it. Expected errors and warnings are taken out of Logs in the order in which they came.
 */
#include "SampleScreenTest.h"
#include "databinding/canvas/CanvasPrinter.h"
#include "databinding/pools/LocalViewPool.h"
#include "databinding/pools/ViewPoolManager.h"

namespace Brindle::DataBinding::Testing {
namespace {

class ListTest : public SampleScreenTest {
protected:
    /// With the views of any items added so far started.
    std::vector<std::string> Rows() {
        RunFrames();
        return RowsOf("List");
    }

    // The attributes land inside the binder's own tag, so an empty string gives the plain binder
    // and a test adds no more than the option it is about.
    SampleViewModel& OpenList(std::string_view attributes) {
        return Open(Format(
            R"(<Node name="List"><CollectionBinder collectionPath="Items" viewTemplate="DataBinding/Row" {0}/></Node>)",
            attributes));
    }

    /// Ten rows of 100 with gaps of 10 and a padding of 20, in a window of 250.
    SampleViewModel&
    OpenLongList(std::string_view controller = R"(<VerticalLayoutGroupController layoutGroup="List"/>)") {
        // Row n covers 20 + 110n to 120 + 110n, measured from the top of the content: row 0 is 20
        // to 120, row 2 is 240 to 340. The whole content is 2 * 20 + 10 * 100 + 9 * 10 = 1130
        // high. The tests below rest on these numbers, so a change of height, padding or spacing
        // changes the rows they expect.
        auto& model = Open(Format(R"(<Node name="Window" height="250">
            <ScrollView elastic="false"/>{0}
            <ListDynamicBinder collectionPath="Items" collectionViewPath="View" viewTemplate="DataBinding/Row" container="List"/>
            <Node name="Content" anchor="top-stretch"><Node name="List" anchor="top-stretch"><VerticalLayoutGroup padding="20" spacing="10"/></Node></Node>
            </Node>)",
                                  controller));
        // The rows are added after the screen is shown, so the binder meets them as changes of a
        // list that it already follows.
        for (int index = 0; index < 10; ++index) {
            model.Items->Add(Item(std::to_string(index)));
        }
        return model;
    }

    // A positive y moves the content up, so the window of 250 then covers y to y + 250. A sideways
    // list needs a negative x for the same effect.
    void ScrollTo(Vector2 position) {
        On<RectTransform>("Content").SetAnchoredPosition(position);
        RunFrames();
    }

    // The result of TryGet is used without a null check, so the item must hold a SampleItem or a
    // type derived from it, such as RareItem.
    static std::string NameIn(const Value& item) { return item.TryGet<SampleItem>()->Name; }
};

// Shows two rules of the plain binder: an item that occurs twice has one view, and an inserted
// item's view goes to the end, whatever its index. So the items a, b, c, b give the views b, c, a.
TEST_F(ListTest, ViewsFollowEveryChangeOfTheList) {
    auto& model = OpenList("");
    const auto twice = Item("b");
    model.Items->AddRange({twice, Item("c"), twice});
    model.Items->Insert(0, Item("a"));
    EXPECT_THAT(Rows(), ElementsAre("b", "c", "a"));
    // Takes out one of the two occurrences. The other still needs the view, so the rows stay as
    // they were.
    model.Items->Remove(twice);
    EXPECT_THAT(Rows(), ElementsAre("b", "c", "a"));

    // The view of "b". The handle does not keep the node alive, so it turns empty once the last
    // "b" has left and its view is destroyed.
    const Handle<Node> firstView = &Find("List").Child(0);
    // Sorting does reorder the views, unlike inserting: a, b, c. Set then puts "z" in the place of
    // "a".
    model.Items->Sort([](const auto& left, const auto& right) { return left->Name.Get() <=> right->Name.Get(); });
    model.Items->Set(0, Item("z"));
    EXPECT_THAT(Rows(), ElementsAre("z", "b", "c"));
    model.Items->Remove(twice);
    EXPECT_THAT(Rows(), ElementsAre("z", "c"));
    EXPECT_FALSE(firstView);

    const std::shared_ptr<ItemList> old = model.Items;
    model.Items = std::make_shared<ItemList>(std::vector{Item("new")});
    // The binder must have let go of the replaced list; if it were still subscribed, "ghost" would
    // appear beside "new".
    old->Add(Item("ghost"));
    EXPECT_THAT(Rows(), ElementsAre("new"));
    model.Items->Clear();
    EXPECT_EQ(Find("List").ChildCount(), 0);
}

TEST_F(ListTest, AnItemsOwnButtonMayRemoveItAndFreesIt) {
    auto& model = OpenList("");
    model.Restock->Execute();
    // A handle and not a shared pointer, as an owner held here would keep the item alive and
    // defeat the last check.
    const Handle<SampleItem> item = (*model.Items)[0];
    RunFrames();
    // The tap removes the item whose own view is handling it, so the view goes away in the midst
    // of its own click.
    Tap("Row");
    EXPECT_THAT(Rows(), IsEmpty());
    EXPECT_FALSE(item);
}

// The three words give two views, as equal strings share one. The template is child 0 of the list
// and is not counted as a row; the views of "a" and "b" follow it, which makes child 2 the one for
// "b".
TEST_F(ListTest, APlainVectorIsShownWithATemplateThatLiesInTheScene) {
    auto& model = Open(R"(<Node name="List"><CollectionBinder collectionPath="Words" viewTemplateNode="Word"/>
        <Node name="Word"><DataContext/><Label>Word</Label></Node></Node>)");
    model.Words = {"a", "b", "a"};
    EXPECT_THAT(Rows(), ElementsAre("Word", "Word"));
    EXPECT_EQ(Find("List").Child(2).GetComponent<IDataContext>()->Source().ToString(), "b");
}

TEST_F(ListTest, ACollectionViewFiltersAndSortsWithoutTouchingTheData) {
    auto& model = OpenList(R"(collectionViewPath="View")");
    model.Items->AddRange({Item("c"), Item("x"), Item("b")});
    // The binder itself has put the collection view at the path "View", so it can be used here
    // without being made. Filter and sort are set first and applied together by one Refresh.
    model.View->Filter = [](const Value& item) { return NameIn(item) != "x"; };
    model.View->Sort = [](const Value& left, const Value& right) { return NameIn(left).compare(NameIn(right)); };
    model.View->Refresh();
    EXPECT_THAT(Rows(), ElementsAre("b", "c"));
    // A later change passes through the filter and sort without another Refresh. The view then
    // counts 3, while the data holds 4 items with "x".
    model.Items->Add(Item("a"));
    EXPECT_THAT(Rows(), ElementsAre("a", "b", "c"));
    EXPECT_EQ(model.View->Count(), 3);

    // Without a source the binder is unbound and clears the property that it had filled.
    Context().SetSource(nullptr);
    EXPECT_FALSE(model.View.Get());
}

TEST_F(ListTest, ASharedPoolReusesViewsUpToItsCapacity) {
    Instantiate(
        R"(<Node name="Pool"><PreloadedViewPool viewTemplate="DataBinding/Row" preloadCount="3" poolCapacity="2"/></Node>)");
    // A second pool for the same template is refused with a warning. Destroying it must leave the
    // first one registered, because the list below draws from that one.
    Instantiate(R"(<Node><PreloadedViewPool viewTemplate="DataBinding/Row"/></Node>)").DestroyImmediate();
    EXPECT_THAT(Logs.Take(LogLevel::Warning), ElementsAre("ViewPool for viewTemplate Row is already added."));

    auto& model = OpenList(R"(usePool="true")");
    model.Items->AddRange({Item("a"), Item("b"), Item("c")});
    EXPECT_THAT(Rows(), ElementsAre("a", "b", "c"));
    // All three preloaded views are in use. When they come back, the capacity of 2 keeps two of
    // them and the third is not stored.
    EXPECT_EQ(Find("Pool").ChildCount(), 0);
    model.Items->Clear();
    EXPECT_EQ(Find("Pool").ChildCount(), 2);
    model.Items->Add(Item("d"));
    EXPECT_THAT(Rows(), ElementsAre("d"));

    Find("Screen").Destroy();
    RunFrames();
    // The pool lies outside the screen and so outlives it; a new list can draw from it again.
    OpenList(R"(usePool="true")").Items->AddRange({Item("e"), Item("f")});
    EXPECT_THAT(Rows(), ElementsAre("e", "f"));
}

TEST_F(ListTest, AListGoesOnWhenItsPoolHasGone) {
    Instantiate(R"(<Node name="Pool"><PreloadedViewPool viewTemplate="DataBinding/Row"/></Node>)");
    auto& model = OpenList(R"(usePool="true")");
    model.Items->Add(Item("a"));
    Find("Pool").Destroy();
    RunFrames();
    // Replacing the item gives up a view whose pool no longer exists and asks for a new one, and
    // neither step may fail.
    model.Items->Set(0, Item("b"));
    EXPECT_THAT(Rows(), ElementsAre("b"));
}

// A foreign node is refused with an error and does not disturb the pool: the next request gives
// back the very node that was released before.
TEST_F(ListTest, ALocalPoolTakesBackOnlyItsOwnViews) {
    auto& pool = LocalViewPool::Create(Stage());
    const auto row = Assets().Load<Template>("DataBinding/Row");
    const Handle<Node> view = pool.GetViewObject(*row);
    pool.ReleaseViewObject(*view);
    pool.ReleaseViewObject(Stage().CreateChild("Stranger"));
    EXPECT_THAT(Logs.TakeErrors(), ElementsAre(HasSubstr("Unknown instance")));
    EXPECT_EQ(pool.GetViewObject(*row), view);
}

// The pool knows RareRow alone. The item "a" falls back to the default template, whose view is
// made and destroyed directly, while the view of the RareItem returns to the pool; hence one child
// there after Clear. The lack of a pool for Row is no cause for a warning.
TEST_F(ListTest, ADefaultTemplateThatThePoolLacksIsMadeAndDestroyedAsUsual) {
    Instantiate(R"(<Node name="Pool"><PreloadedViewPool viewTemplate="DataBinding/RareRow"/></Node>)");
    auto& model = Open(R"(<Node name="List">
        <CollectionMultiViewBinder collectionPath="Items" defaultViewTemplate="DataBinding/Row" usePool="true">
          <Item name="RareItem" viewTemplate="DataBinding/RareRow"/>
        </CollectionMultiViewBinder></Node>)");
    model.Items->AddRange({Item("a"), std::make_shared<RareItem>("b")});
    EXPECT_THAT(Rows(), ElementsAre("a", "b has 5 stars"));
    model.Items->Clear();
    EXPECT_EQ(Find("List").ChildCount(), 0);
    EXPECT_EQ(Find("Pool").ChildCount(), 1);
    EXPECT_THAT(Logs.Take(LogLevel::Warning), IsEmpty());
}

TEST_F(ListTest, TheViewModelsSelectorIsInPlaceForTheFirstView) {
    Instantiate(Screen(R"(<Node name="List">
        <CollectionMultiViewBinder collectionPath="Items" viewSelectorPath="Selector" defaultViewTemplate="DataBinding/Row">
          <Item viewTemplate="DataBinding/RareRow"/>
        </CollectionMultiViewBinder></Node>)"));
    auto& model = On<SampleViewModel>("Screen");
    model.Selector = [](const Value& item, auto configs) {
        // A null result means the default template. Both items are of the same type, so the
        // different rows can come from nothing but the selector.
        return NameIn(item) == "a" ? configs[0].ViewTemplate : nullptr;
    };
    model.Items->AddRange({std::make_shared<RareItem>("a"), std::make_shared<RareItem>("b")});
    EXPECT_THAT(Rows(), ElementsAre("a has 5 stars", "b"));
}

// One fault per binder, in the order of the markup: a template without a data context, a path that
// holds a number, no templates at all, and a virtualised list without a controller.
TEST_F(ListTest, AListThatIsSetUpWronglySaysSo) {
    Open(R"(<CollectionBinder collectionPath="Items"><Node/></CollectionBinder>
            <CollectionBinder collectionPath="Number" viewTemplate="DataBinding/Row"/>
            <CollectionMultiViewBinder collectionPath="Items"/>
            <ListDynamicBinder collectionPath="Items" viewTemplate="DataBinding/Row"/>)");
    EXPECT_THAT(Logs.TakeErrors(), ElementsAre(HasSubstr("ViewTemplate need IDataContext component"),
                                               HasSubstr("is not IEnumerable object"), HasSubstr("configs is empty"),
                                               HasSubstr("Need DynamicController component")));
}

TEST_F(ListTest, AVirtualisedListHasViewsOnlyForItsWindow) {
    auto& model = OpenLongList();
    EXPECT_THAT(Rows(), ElementsAre("0", "1", "2"));
    EXPECT_EQ(On<RectTransform>("Content").Size().y, 1130);

    // The window now covers 230 to 480. Row 1 ends at exactly 230 and is out; row 2 begins at 20 +
    // 2 * 110 = 240, the distance checked below.
    ScrollTo({0, 230});
    EXPECT_THAT(Rows(), ElementsAre("2", "3", "4"));
    EXPECT_EQ(BoundsOf("Content").Max().y - BoundsOf("Row").Max().y, 240);
    // Three views were needed before and three are needed now, and none lies idle in the pool.
    EXPECT_EQ(Find("LocalViewPool").ChildCount(), 0);
    // The window covers 100 to 350. Row 3 begins at exactly 350 and still counts, unlike a row
    // that merely ends at the upper edge.
    ScrollTo({0, 100});
    EXPECT_THAT(Rows(), ElementsAre("0", "1", "2", "3"));

    model.View->Filter = [](const Value& item) { return NameIn(item) != "8"; };
    // The operands are swapped, so the order is descending. With "8" filtered out, the four places
    // in the window go to 9, 7, 6 and 5.
    model.View->Sort = [](const Value& left, const Value& right) { return NameIn(right).compare(NameIn(left)); };
    model.View->Refresh();
    EXPECT_THAT(Rows(), ElementsAre("9", "7", "6", "5"));

    model.Items->Clear();
    EXPECT_THAT(Rows(), IsEmpty());
    // What remains is the padding, 20 above and 20 below.
    EXPECT_EQ(On<RectTransform>("Content").Size().y, 40);
}

TEST_F(ListTest, AVirtualisedStripScrollsSidewaysAndSurvivesItemsOfNoSize) {
    const auto open = [&](int itemWidth) {
        auto& model = Open(Format(R"(<Node width="250">
            <ScrollView horizontal="true" vertical="false"/><HorizontalLayoutGroupController layoutGroup="List"/>
            <ListDynamicBinder collectionPath="Items" container="List">
              <Node preferredWidth="{0}"><DataContext/><Label/><TextBinder path="Name"/></Node>
            </ListDynamicBinder>
            <Node name="Content" anchor="left-stretch"><Node name="List" anchor="left-stretch"><HorizontalLayoutGroup/></Node></Node></Node>)",
                                  itemWidth));
        model.Items->AddRange({Item("a"), Item("b"), Item("c"), Item("d"), Item("e")});
    };
    open(100);
    // The window covers 120 to 370 of items 100 wide: "b" starts at 100 and "d" ends at 400. The
    // list node moves to 100 to stand where "b" belongs, since "a" has no view to fill that space.
    ScrollTo({-120, 0});
    EXPECT_THAT(Rows(), ElementsAre("b", "c", "d"));
    EXPECT_EQ(On<RectTransform>("List").AnchoredPosition(), Vector2(100, 0));

    Find("Canvas").Destroy();
    // With a width of 0 no number of items would ever fill the window, so filling must end by
    // itself, with one view at most.
    open(0);
    EXPECT_LE(Rows().size(), 1);
}

TEST_F(ListTest, AControllerWithoutALayoutGroupLeavesTheListEmpty) {
    OpenLongList("<VerticalLayoutGroupController/>");
    EXPECT_THAT(Rows(), IsEmpty());
    EXPECT_THAT(Logs.TakeErrors(), ElementsAre(HasSubstr("layoutGroup is null")));
}

// Sections are 100 high and the window 80. Node 1 is listed in sections 0 and 1, so it must stay
// while either is in sight. Scrolling to 50 shows sections 0 and 1, and to 150 shows 1 and 2: node
// 0 goes, node 2 comes, and node 1 is neither removed nor added again.
TEST_F(ListTest, ThePrinterKeepsTheNodesOfTheSectionsInSight) {
    Show(R"(<Node name="Map" height="80">
        <ScrollView/>
        <CanvasPrinter><data><CanvasData width="100" height="300" layout="Vertical" sectionHeight="100">
          <nodeList>
            <Item index="0" template="DataBinding/Row"/>
            <Item index="1" template="DataBinding/Row" anchoredPosition="0,-95"/>
            <Item index="2" template="DataBinding/Row" anchoredPosition="0,-250"/>
          </nodeList>
          <sectionList><Item nodeIndexList="1,0"/><Item nodeIndexList="1"/><Item nodeIndexList="2"/></sectionList>
        </CanvasData></data></CanvasPrinter>
        <Node name="Content" anchor="top-left"/></Node>)");
    // The callbacks write here by reference, so the string is declared before the subscription and
    // outlives it.
    std::string trace;
    const auto note = [&](char sign) {
        return
            [&trace, sign](const CanvasPrinter::NodeItem& item) { trace += sign + std::to_string(item.Node->Index); };
    };
    Subscription events = On<CanvasPrinter>("Map").RegisterEvents(note('+'), note('-'));
    // Children stand in the order of their index, though section 0 lists node 1 before node 0.
    EXPECT_EQ(RectTransform::Of(Find("Content").Child(1)).AnchoredPosition().y, -95);

    ScrollTo({0, 50});
    EXPECT_EQ(trace, "+1+0");
    ScrollTo({0, 150});
    EXPECT_EQ(trace, "+1+0-0+2");
    EXPECT_EQ(Find("Content").ChildCount(), 2);
    EXPECT_EQ(Find("LocalViewPool").ChildCount(), 0);
    // Ending the subscription reports the nodes still shown as removed, so each "+" is matched by
    // a "-".
    events.Reset();
    EXPECT_EQ(trace, "+1+0-0+2-1-2");
}

} // namespace
} // namespace Brindle::DataBinding::Testing
