/*
 * Describes the sample models to the type registry and fills their two lists. The Ledger is filled
 * once at the start, while Items grows by one with each Restock and shrinks when an item is
 * picked.
 */
#include "support/databinding/SampleModels.h"

#include "platform/reflection/TypeRegistry.h"

namespace Brindle::DataBinding::Testing {

void Describe(TypeBuilder<Weather>& type) {
    type.Values<Weather::Clear, Weather::Rain, Weather::Fog>();
}

void SampleItem::Describe(TypeBuilder<SampleItem>& type) {
    type.Base<BindableObject>();
    type.Properties<&SampleItem::Name, &SampleItem::Amount, &SampleItem::Pick>();
}

void RareItem::Describe(TypeBuilder<RareItem>& type) {
    type.Base<SampleItem>();
    type.Properties<&RareItem::Stars>();
}

void SampleViewModel::Describe(TypeBuilder<SampleViewModel>& type) {
    using Self = SampleViewModel;
    type.Base<BindableSceneBehaviour>();
    // Registered as a field although it is private, unlike _itemsMade, which stays internal.
    type.Fields<&Self::_ledgerLength>();
    type.Properties<&Self::Title, &Self::Number, &Self::Most, &Self::Fraction, &Self::Flag, &Self::Sky, &Self::Tint,
                    &Self::Point, &Self::Selected, &Self::Words, &Self::Items, &Self::Ledger, &Self::View,
                    &Self::Selector, &Self::Validator, &Self::Control, &Self::Wave, &Self::Count, &Self::Restock>();
}

void SampleViewModel::OnStart() {
    for (int line = 0; line < _ledgerLength; ++line) {
        Ledger->Add(std::make_shared<SampleItem>(Format("Line {0}.", line)));
    }
}

void SampleViewModel::AddItem() {
    // The count rises before it is used, so the first item is a plain "Ware 1" and the second a
    // rare "Ware 2".
    const std::string name = Format("Ware {0}", ++_itemsMade);
    const std::shared_ptr<SampleItem> item =
        _itemsMade % 2 == 0 ? std::make_shared<RareItem>(name) : std::make_shared<SampleItem>(name);
    // The command holds a Handle that it locks when run. A shared_ptr to the item, kept in the
    // item's own command, would form a cycle and never free it.
    item->Pick = MakeCommand(this, [this, picked = Handle<SampleItem>(item)] { Items->Remove(picked.Lock()); });
    Items->Add(item);
}

void RegisterSampleTypes(TypeRegistry& types) {
    types.Add<SampleItem, RareItem, SampleViewModel>();
}

} // namespace Brindle::DataBinding::Testing
