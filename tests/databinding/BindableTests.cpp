/*
 * Exercises the data binding core without a screen: observable properties, commands, lists and
 * dictionaries, the controllers that mirror a source collection into a target list, value
 * converters and Binding itself. A test typically subscribes the shared Listener, changes an
 * object and compares the lines heard, in order; Take empties the record, so a later check sees
 * just the newer lines. Binding tests run from Model as the source to Target and read many faults
 * from the captured log.
 */
#include "databinding/bindings/Binding.h"
#include "databinding/conversion/DefaultConverter.h"
#include "databinding/conversion/ValueConverterProvider.h"
#include "databinding/sync/DictionarySyncController.h"
#include "databinding/sync/ListSyncController.h"
#include "databinding/values/Tuple.h"
#include "support/databinding/SampleModels.h"
#include "support/platform/EngineTest.h"

namespace Brindle::DataBinding::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Mode = Binding::BindingMode;

/// Writes down what it hears.
struct Listener : Object {
    Subscription HearProperties(INotifyPropertyChanged& source, std::string prefix = {}) {
        return source.SubscribePropertyChanged(
            *this, [this, prefix](Object&, std::string_view name) { Heard.push_back(prefix + std::string(name)); });
    }

    // Turns a change into one line: the action, then removed items with a minus, then new ones.
    // Replacing 9 by 9 gives "Replace -9 9"; Reset carries no items.
    Subscription HearChanges(ObservableCollection& source) {
        return source.SubscribeCollectionChanged(
            *this, [this](Object&, const NotifyCollectionChangedEventArgs& change) {
                using enum NotifyCollectionChangedAction;
                std::string line = NameOf(change.Action);
                for (const Value& item :
                     change.Action == Remove || change.Action == Replace ? change.OldItems() : ObjectCollection()) {
                    line += " -" + item.ToString();
                }
                for (const Value& item :
                     change.Action != Remove && change.Action != Reset ? change.NewItems() : ObjectCollection()) {
                    line += " " + item.ToString();
                }
                Heard.push_back(line);
            });
    }

    std::vector<std::string> Take() { return std::exchange(Heard, {}); }

    std::vector<std::string> Heard;
};

class BindableTest : public testing::Test {
protected:
    BindableTest() {
        TypeOf<RareItem>();
        TypeOf<SampleViewModel>();
    }

    Platform::Testing::LogCapture Logs;
    Listener Ear;
    std::shared_ptr<SampleViewModel> Model = std::make_shared<SampleViewModel>();
    std::shared_ptr<SampleItem> Target = std::make_shared<SampleItem>();
};

TEST_F(BindableTest, APropertyAnnouncesOnlyRealChanges) {
    const auto hearing = Ear.HearProperties(*Model);
    // The second round repeats the values and must stay silent. NaN is unequal to itself under ==,
    // so a plain comparison would announce Fraction twice. Number already holds 0 and is silent in
    // both rounds.
    for (int time = 0; time < 2; ++time) {
        Model->Title = std::string("Dusk");
        Model->Fraction = std::nanf("");
        Model->Selected = Target;
        Model->Number = 0;
    }
    EXPECT_THAT(Ear.Take(), ElementsAre("Title", "Fraction", "Selected"));
    Model->Selected = nullptr;
    EXPECT_THROW(Model->Selected->Amount = 1, NullReferenceError);
}

TEST_F(BindableTest, HandlersMayComeAndGoDuringANotification) {
    Subscription added;
    Subscription removed;
    // Runs first when Number changes and ends its own subscription, so the callable has to outlive
    // that. The nested change of Flag reaches the kept and the added handler; then the raise for
    // Number goes on without the removed handler and without the added one, which came too late.
    Subscription first = Model->SubscribePropertyChanged(Ear, [&](Object&, std::string_view) {
        first.Reset();
        removed.Reset();
        added = Ear.HearProperties(*Model, "added ");
        Model->Flag = true;
    });
    removed = Ear.HearProperties(*Model, "removed ");
    const auto kept = Ear.HearProperties(*Model);
    Model->Number = 1;
    EXPECT_THAT(Ear.Take(), ElementsAre("Flag", "added Flag", "Number"));
}

TEST_F(BindableTest, AHandlerMayDropTheNotifyingObject) {
    // Entered twice, because the change of Amount sets Name and raises again. The inner call gives
    // up the fixture's reference to Target, yet both calls still read their captured note
    // afterwards. Forty characters exceed the inline buffer of common string implementations, so
    // the note lives on the heap.
    const auto dropping =
        Target->SubscribePropertyChanged(Ear, [&, note = std::string(40, 'x')](Object&, std::string_view name) {
            if (name == "Amount") {
                Target->Name = "inner";
            }
            Target.reset();
            Ear.Heard.push_back(note);
        });
    Target->Amount = 1;
    EXPECT_EQ(Ear.Heard.size(), 2);
}

TEST_F(BindableTest, ACommandMayReplaceItselfAndEndsWithItsOwner) {
    Model->Most = 0;
    EXPECT_FALSE(Model->Count->CanExecute());
    // Execute does not consult CanExecute: Number goes from 0 to 1 although the command has just
    // refused. Asking first is up to the caller.
    Model->Count->Execute();
    EXPECT_EQ(Model->Number.Get(), 1);

    // The command drops the model's reference to itself before it uses title, so the delegate must
    // stay alive until its call returns.
    Model->Count = MakeCommand(Model.get(), [&, title = std::string(40, 'x')] {
        Model->Count = DelegateCommand::DisabledCommand();
        Model->Title = title;
    });
    Model->Count->Execute();
    EXPECT_EQ(Model->Title->size(), 40);
    EXPECT_FALSE(Model->Count->CanExecute());

    const std::shared_ptr<ICommand> orphan = Model->Restock;
    // The command is held beyond its owner; it then reports that it cannot execute, and executing
    // it must not touch the dead model.
    Model.reset();
    EXPECT_FALSE(orphan->CanExecute());
    orphan->Execute();
    EXPECT_THROW(DelegateCommand(nullptr), ArgumentNullError);
}

TEST_F(BindableTest, AListAnnouncesEachChangeAndThenItsCount) {
    ObservableList<int> list;
    const auto changes = Ear.HearChanges(list);
    list.AddRange({3, 1, 2});
    list.Insert(0, 9);
    list.Set(0, 9);
    list.Sort();
    // Sorted, the list is 1 2 3 9, so this removes 2 and 3. With 1 9 left the same call fails, as
    // 1 + 2 exceeds the count of 2. Failing calls add no line to the record.
    list.RemoveRange(1, 2);
    EXPECT_FALSE(list.Remove(7));
    EXPECT_THROW(list.RemoveRange(1, 2), ArgumentOutOfRangeError);
    EXPECT_THROW(list.Insert(-1, 2), ArgumentOutOfRangeError);
    EXPECT_THROW(list.AddValue(Box("text")), ArgumentError);
    EXPECT_THROW(list.AddValue(nullptr), ArgumentError);
    list.RemoveValue(Box(9));
    list.Clear();
    list.Clear();
    EXPECT_THAT(Ear.Take(), ElementsAre("Add 3 1 2", "Add 9", "Replace -9 9", "Move 1 2 3 9", "Remove -2 -3",
                                        "Remove -9", "Reset", "Reset"));

    const auto counts = Ear.HearProperties(list);
    list.Add(1);
    // Switching this off silences the collection change but not Count, hence a second Count
    // without an "Add 2".
    list.IsNotifying = false;
    list.Add(2);
    EXPECT_THAT(Ear.Take(), ElementsAre("Add 1", "Count", "Count"));
}

TEST_F(BindableTest, ACollectionCallsTheHandlersThatItHadWhenTheRaiseBegan) {
    ObservableList<int> list;
    Subscription removed;
    // Drops the other handler during the first raise. That handler still hears "Add 1" but not
    // "Add 2". A property change, by contrast, skips a handler removed midway.
    const auto remover = list.SubscribeCollectionChanged(Ear, [&](Object&, const auto&) { removed.Reset(); });
    removed = Ear.HearChanges(list);
    list.Add(1);
    list.Add(2);
    EXPECT_THAT(Ear.Take(), ElementsAre("Add 1"));
}

TEST_F(BindableTest, SortingIsStableAndSurvivesAComparisonThatContradictsItself) {
    std::vector<int> numbers(100);
    std::iota(numbers.begin(), numbers.end(), 0);
    ObservableList<int> list(numbers);
    // Answering the same for either order of a pair is a contradiction. With -1 the order stays as
    // it was; with 1 the test just requires that no number is lost or doubled.
    list.Sort([](int, int) { return -1; });
    EXPECT_EQ(list.ToVector(), numbers);
    // Even numbers come first and keep their order, filling indexes 0 to 49, so index 48 starts
    // 96, 98, 1, 3.
    list.Sort([](int left, int right) { return left % 2 - right % 2; });
    EXPECT_THAT(list.GetRange(48, 4), ElementsAre(96, 98, 1, 3));
    list.Sort([](int, int) { return 1; });
    EXPECT_THAT(list.ToVector(), testing::UnorderedElementsAreArray(numbers));
}

TEST_F(BindableTest, ADictionaryKeepsItsOrderAndAnnouncesOnlyRealChanges) {
    ObservableDictionary<std::string, int> dictionary;
    const auto changes = Ear.HearChanges(dictionary);
    dictionary.Clear();
    dictionary.AddRange({});
    dictionary.Add("z", 1);
    dictionary.Set("a", 2);
    dictionary.Set("z", 1);
    dictionary.Set("z", 3);
    // The key a exists already, so the whole range is refused; b is not added either, although it
    // comes first.
    EXPECT_THROW(dictionary.AddRange({{"b", 4}, {"a", 5}}), ArgumentError);
    EXPECT_THAT(dictionary.Keys(), ElementsAre("z", "a"));
    EXPECT_FALSE(dictionary.Remove("b"));
    dictionary.Remove("z");
    dictionary.Clear();
    EXPECT_THAT(Ear.Take(),
                ElementsAre("Add [z, 1]", "Add [a, 2]", "Replace -[z, 1] [z, 3]", "Remove -[z, 3]", "Reset"));
}

TEST_F(BindableTest, AListControllerKeepsOneTargetForEachDistinctItem) {
    ObservableList<int> source({1, 2, 1});
    ObservableList<std::string> targets;
    ListSyncController<int, std::string> controller(
        &source, &targets, [](int item) { return Format("t{0}", item); },
        [&](const std::string& target) { Ear.Heard.push_back("destroy " + target); });
    controller.BeginSync();
    const auto changes = Ear.HearChanges(targets);
    source.Remove(1);
    EXPECT_THAT(Ear.Take(), IsEmpty());
    // The earlier removal left a second 1, so t1 stayed. Now 2 disappears: its target goes to the
    // destroy callback before it leaves the list, t5 is appended, and the move restores the source
    // order 5 1.
    source.Set(0, 5);
    EXPECT_THAT(Ear.Take(), ElementsAre("destroy t2", "Remove -t2", "Add t5", "Move t5 t1"));

    // False leaves the targets in place. The source is then cleared unheard, and the next
    // BeginSync disposes of the two leftovers.
    controller.EndSync(false);
    source.Clear();
    EXPECT_EQ(targets.Count(), 2);
    controller.BeginSync();
    EXPECT_THAT(Ear.Take(), ElementsAre("destroy t5", "destroy t1", "Reset"));
}

TEST_F(BindableTest, ADictionaryControllerSortsAfterEachChangeButNotAtTheStart) {
    ObservableDictionary<std::string, int> source({{"a", 3}, {"b", 1}});
    ObservableList<int> targets;
    // std::minus is negative when left is smaller, which sorts ascending. The first fill keeps the
    // source order 3 1; the later changes sort.
    DictionarySyncController<std::string, int, int> controller(&source, &targets, std::minus<>());
    controller.BeginSync();
    EXPECT_THAT(targets.ToVector(), ElementsAre(3, 1));
    source.Add("c", 2);
    source.Set("b", 4);
    EXPECT_THAT(targets.ToVector(), ElementsAre(2, 3, 4));
}

TEST_F(BindableTest, ValuesConvertByTheirTypes) {
    const auto& provider = ValueConverterProvider::Instance();
    // Each pair is an input and its expected result, whose type also selects the converter. Halves
    // round to the even neighbour, 2.5 to 2 and 3.5 to 4. Text becomes an enum by name or by
    // number.
    const std::pair<Value, Value> cases[] = {{Box(7), Box("7")},
                                             {Box(2.5F), Box(2)},
                                             {Box(3.5F), Box(4)},
                                             {Box(true), Box(1.0F)},
                                             {Box(2), Box(true)},
                                             {Box("12"), Box(12)},
                                             {Box("Fog"), Box(Weather::Fog)},
                                             {Box("1"), Box(Weather::Rain)},
                                             {Box(9), Box(Weather{9})},
                                             {Box(Weather::Fog), Box(2)},
                                             {Box(Weather::Rain), Box("Rain")},
                                             {Box(Tuple<int, int>{3, 10}), Box("(3, 10)")},
                                             {Box(Vector2(1, 2)), Box(Vector3(1, 2, 0))},
                                             {Box(Vector4(1, 0, 0, 1)), Box(Color{1, 0, 0, 1})}};
    for (const auto& [from, to] : cases) {
        const Value converted = provider.MatchConverter(*from.GetType(), *to.GetType())->Convert(from, *to.GetType());
        EXPECT_TRUE(converted == to) << from.ToString() << " became " << converted.ToString();
    }

    DefaultConverter converter;
    // A float beyond the range of int, here 3e10 against about 2.1e9, raises instead of wrapping.
    // Enum names are case-sensitive: fog fails where Fog converts.
    EXPECT_THROW(converter.Convert(Box(3e10F), TypeOf<int>()), ArgumentOutOfRangeError);
    EXPECT_THROW(converter.Convert(Box(std::nanf("")), TypeOf<int>()), ArgumentOutOfRangeError);
    EXPECT_THROW(converter.Convert(Box("fog"), TypeOf<Weather>()), FormatError);
    EXPECT_FALSE(provider.MatchConverter(TypeOf<RareItem>(), TypeOf<SampleItem>()));
    EXPECT_FALSE(provider.MatchConverter(TypeOf<SampleItem>(), TypeOf<int>()));
    EXPECT_THAT(Logs.TakeErrors(), ElementsAre("Failed to find the converter. sourceType=SampleItem, targetType=int"));
}

TEST_F(BindableTest, ABindingWatchesOnlyTheHolderOfItsLastProperty) {
    const auto rare = std::make_shared<RareItem>();
    Model->Selected = rare;
    Binding binding("Selected.Stars", Target, "Amount");
    binding.Bind(Box(Model));
    EXPECT_EQ(Target->Amount.Get(), 5);

    // The binding listens to the RareItem that holds Stars, not to the model. Replacing Selected
    // goes unnoticed, and the old item drives Amount until Bind walks the path again and meets the
    // null.
    Model->Selected = nullptr;
    rare->Stars = 6;
    EXPECT_EQ(Target->Amount.Get(), 6);
    binding.HandleSourcePropertyChanged(*Model, "Stars");
    EXPECT_THAT(Logs.Take(LogLevel::Warning), ElementsAre(HasSubstr("Invalid sender")));

    binding.Bind(Box(Model));
    EXPECT_FALSE(binding.IsBound());
    EXPECT_THAT(Logs.TakeErrors(), ElementsAre("bindingSource is null"));
}

TEST_F(BindableTest, ModesDecideWhichWayValuesAndResetsGo) {
    struct Case {
        Mode Direction;
        std::string Trace;
    };
    // A trace notes Fraction/Amount after binding, a source change, a target change and unbinding,
    // starting from 1 and 2. OneWayToSource begins with 2/2 because binding copies the target
    // back. Both reset flags are set, but a side is reset just when the mode writes to it.
    for (const auto& [mode, expected] : {Case{Mode::OneWay, "1/1 3/3 3/4 3/0 "}, Case{Mode::TwoWay, "1/1 3/3 4/4 0/0 "},
                                         Case{Mode::OneWayToSource, "2/2 3/2 4/4 0/4 "}}) {
        std::string trace;
        const auto note = [&] { trace += Format("{0}/{1} ", Model->Fraction.Get(), Target->Amount.Get()); };
        Model->Fraction = 1;
        Target->Amount = 2;
        Binding binding("Fraction", Target, "Amount", mode);
        binding.SetFlags(Binding::ResetSourceValue | Binding::ResetTargetValue);
        binding.Bind(Box(Model));
        note();
        Model->Fraction = 3;
        note();
        Target->Amount = 4;
        note();
        binding.Unbind();
        note();
        EXPECT_EQ(trace, expected);
    }
}

TEST_F(BindableTest, BindingFaultsAreLoggedOrRaised) {
    const Value source = Box(Model);
    // These six faults are logged without raising, and the expected messages follow the order of
    // the calls.
    Binding("Number", nullptr, "Amount").Bind(source);
    Binding("", Target, "Amount").Bind(source);
    Binding("Number", Target, "Nothing").Bind(source);
    Binding("Number", Target, "Amount", Mode::OneWay, Binding::ConversionMode::Parameter).Bind(source);
    Binding("Nothing", Target, "Amount").Bind(source);
    Binding("Title", Target, "Amount", Mode::OneWay, Binding::ConversionMode::None).Bind(source);
    EXPECT_THAT(Logs.TakeErrors(),
                ElementsAre("target is null", "sourcePath is null", "Invalid target path Nothing", "Converter is null",
                            "Invalid source path Nothing", HasSubstr("Failed to set value to target. sourceType=")));

    // A null source, a missing property in the middle of a path and text that is no number raise
    // instead.
    EXPECT_THROW(Binding("Number", Target, "Amount").Bind(nullptr), ArgumentNullError);
    EXPECT_THROW(Binding("Nothing.Name", Target, "Name").Bind(source), ArgumentError);
    EXPECT_THROW(Binding("Title", Target, "Amount").Bind(source), FormatError);
}

} // namespace
} // namespace Brindle::DataBinding::Testing
