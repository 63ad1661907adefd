/*
 * Fills the target panel's list with rows and supplies the function that picks a view template for
 * each. The Add methods append in the order they are called and leave out empty content, apart
 * from stats. The selecting function is handed out through a property and matches a row's
 * TemplateName against the configured templates.
 */
#include "characters/screens/wardrobe/WardrobeTargetPanel.h"

#include "platform/core/Format.h"
#include "platform/reflection/TypeBuilder.h"

namespace Duskmere {
namespace {

std::shared_ptr<Template> SelectComponentTemplate(const Value& item, std::span<const ViewTemplateConfig> configs) {
    // Checked before the cast below, so an item of another type ends in a clear error.
    if (!item.Is<WardrobeTargetPanelBindableComponent>()) {
        throw NotSupportedError("Trying to add a view that is not supported");
    }
    const std::string_view name = item.As<Handle<WardrobeTargetPanelBindableComponent>>()->TemplateName();
    // Names must match exactly, and the first entry wins if two share a name.
    const auto config = std::ranges::find(configs, name, &ViewTemplateConfig::Name);
    if (config == configs.end()) {
        throw NotSupportedError(Format("The MultiviewBinder doesn't support {0} target panel component", name));
    }
    return config->ViewTemplate;
}

} // namespace

WardrobeTargetPanel::WardrobeTargetPanel(Handle<IEventBus> eventBus, Handle<ICharactersService> charactersService)
    : _eventBus(std::move(eventBus)), _charactersService(std::move(charactersService)) {
    SelectViewTemplate = SelectComponentTemplate;
}

void WardrobeTargetPanel::Describe(TypeBuilder<WardrobeTargetPanel>& type) {
    using Self = WardrobeTargetPanel;
    type.Base<BindableObject>();
    type.Properties<&Self::IsVisible, &Self::TargetPanelComponents, &Self::SelectViewTemplate>();
}

void WardrobeTargetPanel::AddDescription(const std::string& description) {
    if (!description.empty()) {
        TargetPanelComponents->Add(std::make_shared<DescriptionTargetPanelBindable>(description));
    }
}

void WardrobeTargetPanel::AddCategories(const std::vector<ClothesCategory>& categories) {
    if (!categories.empty()) {
        TargetPanelComponents->Add(std::make_shared<CategoriesTargetPanelBindable>(categories));
    }
}

void WardrobeTargetPanel::AddSpecialText(const std::string& specialText) {
    if (!specialText.empty()) {
        TargetPanelComponents->Add(std::make_shared<SpecialTextTargetPanelBindable>(specialText));
    }
}

void WardrobeTargetPanel::AddClothesTag(const std::optional<TagData>& tag) {
    // Only a missing tag is skipped; a tag that is present gets a row whatever it contains.
    if (tag) {
        TargetPanelComponents->Add(std::make_shared<ClothesTagTargetPanelBindable>(*tag));
    }
}

void WardrobeTargetPanel::AddStat(const StatType& stat, int amount, int targetAmount) {
    // Unlike the other rows, a stat has no emptiness test, so 0 of 10 is shown too.
    TargetPanelComponents->Add(
        std::make_shared<StatTargetPanelBindable>(_eventBus, _charactersService, stat, amount, targetAmount));
}

void WardrobeTargetPanel::Dispose() {
    // The rows stay in the list; for all but stat rows the call does nothing.
    for (const auto& component : *TargetPanelComponents) {
        component->Dispose();
    }
}

} // namespace Duskmere
