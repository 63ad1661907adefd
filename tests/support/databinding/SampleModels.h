/*
 * Declares the models that binding tests put behind their widgets: plain and rare items, and a
 * view model that offers them beside single values, lists and commands. Each property is built
 * with its owner and the name it goes by, and each type has a Describe that registers its
 * properties, so a new property must be added in both places.
 */
#pragma once

#include "databinding/Bindables.h"
#include "databinding/lists/ICollectionView.h"
#include "databinding/lists/ViewTemplateConfig.h"
#include "platform/core/Color.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/InputField.h"

namespace Brindle::DataBinding::Testing {

enum class Weather { Clear, Rain, Fog };
// A free function, since an enum cannot have a static member like the classes below.
void Describe(TypeBuilder<Weather>& type);

class SampleItem : public BindableObject {
public:
    explicit SampleItem(std::string name = {}) { Name = std::move(name); }

    static void Describe(TypeBuilder<SampleItem>& type);

    Property<std::string> Name{this, "Name"};
    Property<int> Amount{this, "Amount"};
    // Empty until someone assigns a command: AddItem does so for the items it makes, while the
    // Ledger's lines get none.
    CommandProperty Pick{this, "Pick"};
};

// Fits in the same lists as plain items, as these hold pointers to the base class.
class RareItem final : public SampleItem {
public:
    using SampleItem::SampleItem;

    static void Describe(TypeBuilder<RareItem>& type);

    Property<int> Stars{this, "Stars", 5};
};

using ItemList = ObservableList<std::shared_ptr<SampleItem>>;

/// A view model with a property of every kind that a binder takes.
class SampleViewModel final : public BindableSceneBehaviour {
public:
    static void Describe(TypeBuilder<SampleViewModel>& type);

    Property<std::string> Title{this, "Title"};
    Property<int> Number{this, "Number"};
    // The limit that Count checks Number against.
    Property<int> Most{this, "Most", 10};
    Property<float> Fraction{this, "Fraction"};
    Property<bool> Flag{this, "Flag"};
    Property<Weather> Sky{this, "Sky"};
    Property<Color> Tint{this, "Tint"};
    Property<Vector2> Point{this, "Point"};
    Property<std::shared_ptr<SampleItem>> Selected{this, "Selected"};
    Property<std::vector<std::string>> Words{this, "Words"};
    ListProperty<std::shared_ptr<SampleItem>> Items{this, "Items"};
    ListProperty<std::shared_ptr<SampleItem>> Ledger{this, "Ledger"};
    Property<Handle<ICollectionView>> View{this, "View"};
    Property<SelectViewTemplateDelegate> Selector{this, "Selector"};
    Property<InputField::Validator> Validator{this, "Validator"};
    Property<Handle<Button>> Control{this, "Control"};
    TriggerProperty Wave{this, "Wave"};
    // The second function decides whether the command may run. With Most at 10 and Number at 9 it
    // may run once more, which brings Number to 10 and ends it.
    CommandProperty Count{this, "Count", [this] { Number += 1; }, [this] { return Number < Most; }};
    /// Adds an item that picking removes again; every second one is rare.
    CommandProperty Restock{this, "Restock", &SampleViewModel::AddItem};

private:
    void OnStart() override;
    void AddItem();

    int _ledgerLength = 0;
    // Counts the items ever made and does not fall when one is removed, so after "Ware 1" is
    // picked the next is still "Ware 2".
    int _itemsMade = 0;
};

void RegisterSampleTypes(TypeRegistry& types);

} // namespace Brindle::DataBinding::Testing
