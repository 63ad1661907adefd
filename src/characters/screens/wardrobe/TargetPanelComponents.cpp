/*
 * Builds the contents of the wardrobe panel's rows and registers each row type for reflection. The
 * constructors wrap plain data in bindable objects, while each Describe names the common base and
 * the one property its row shows.
 */
#include "characters/screens/wardrobe/TargetPanelComponents.h"

#include "platform/reflection/TypeBuilder.h"

namespace Duskmere {

void DescriptionTargetPanelBindable::Describe(TypeBuilder<DescriptionTargetPanelBindable>& type) {
    type.Base<WardrobeTargetPanelBindableComponent>();
    type.Properties<&DescriptionTargetPanelBindable::Description>();
}

CategoriesTargetPanelBindable::CategoriesTargetPanelBindable(const std::vector<ClothesCategory>& categories) {
    for (const ClothesCategory& category : categories) {
        // One bindable per category, in the order given; an empty list would leave a row with
        // nothing in it, which WardrobeTargetPanel::AddCategories prevents.
        Categories->Add(std::make_shared<ClothesCategoryBindable>(category));
    }
}

void CategoriesTargetPanelBindable::Describe(TypeBuilder<CategoriesTargetPanelBindable>& type) {
    type.Base<WardrobeTargetPanelBindableComponent>();
    type.Properties<&CategoriesTargetPanelBindable::Categories>();
}

void SpecialTextTargetPanelBindable::Describe(TypeBuilder<SpecialTextTargetPanelBindable>& type) {
    type.Base<WardrobeTargetPanelBindableComponent>();
    type.Properties<&SpecialTextTargetPanelBindable::SpecialText>();
}

ClothesTagTargetPanelBindable::ClothesTagTargetPanelBindable(const TagData& tag) {
    // The qualified name is needed because inside this class TagBindable means the property, not
    // the type.
    TagBindable = std::make_shared<Duskmere::TagBindable>(tag);
}

void ClothesTagTargetPanelBindable::Describe(TypeBuilder<ClothesTagTargetPanelBindable>& type) {
    type.Base<WardrobeTargetPanelBindableComponent>();
    type.Properties<&ClothesTagTargetPanelBindable::TagBindable>();
}

StatTargetPanelBindable::StatTargetPanelBindable(Handle<IEventBus> eventBus,
                                                 Handle<ICharactersService> charactersService, const StatType& stat,
                                                 int amount, int targetAmount) {
    // The wrapped object gets the event bus and the service, and it is the one row content that is
    // disposed; the row's Dispose passes the call on.
    StatBindable = std::make_shared<StatExtendedBindable>(eventBus, charactersService, stat, amount, targetAmount);
}

void StatTargetPanelBindable::Describe(TypeBuilder<StatTargetPanelBindable>& type) {
    type.Base<WardrobeTargetPanelBindableComponent>();
    type.Properties<&StatTargetPanelBindable::StatBindable>();
}

} // namespace Duskmere
