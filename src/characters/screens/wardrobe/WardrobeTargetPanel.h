/*
 * Holds the rows of the target panel and the means to show them: the owner adds rows, then calls
 * SetVisible, and calls Dispose when the screen goes.
 */
#pragma once

#include "characters/screens/wardrobe/TargetPanelComponents.h"
#include "databinding/lists/ViewTemplateConfig.h"

namespace Duskmere {

/// Tells the player what the wardrobe was opened for. Adding something empty adds no row.
class WardrobeTargetPanel final : public BindableObject {
public:
    // Within this class only SetVisible writes this, and adding rows does not turn it on.
    Property<bool> IsVisible{this, "IsVisible"};
    ListProperty<std::shared_ptr<WardrobeTargetPanelBindableComponent>> TargetPanelComponents{this,
                                                                                              "TargetPanelComponents"};
    // Set in the constructor, so it is in place before the first row is added.
    Property<SelectViewTemplateDelegate> SelectViewTemplate{this, "SelectViewTemplate"};

    WardrobeTargetPanel(Handle<IEventBus> eventBus, Handle<ICharactersService> charactersService);
    static void Describe(TypeBuilder<WardrobeTargetPanel>& type);

    void AddDescription(const std::string& description);
    void AddCategories(const std::vector<ClothesCategory>& categories);
    void AddSpecialText(const std::string& specialText);
    void AddClothesTag(const std::optional<TagData>& tag);
    void AddStat(const StatType& stat, int amount, int targetAmount);
    void SetVisible() { IsVisible = true; }
    void Dispose();

private:
    // Kept only to be handed to stat rows.
    Handle<IEventBus> _eventBus;
    Handle<ICharactersService> _charactersService;
};

} // namespace Duskmere
