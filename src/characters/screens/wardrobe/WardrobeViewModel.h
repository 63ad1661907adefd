/*
 * Declares what the wardrobe's view binds to and the state behind it. Properties carry the
 * screen's contents outward, commands bring button presses in, and triggers mark moments such as a
 * save. The screen has two stages, choosing a category and choosing clothes, and one flag tells
 * them apart. The outfit keeper and the notice are made only when the screen starts, while the
 * request has defaults from the beginning.
 */
#pragma once

#include "characters/clothes/views/ClothesSelectorBindable.h"
#include "characters/model/CharacterBindable.h"
#include "characters/screens/CharacterScreenData.h"
#include "characters/screens/wardrobe/ClothesChangesController.h"
#include "characters/screens/wardrobe/TakenOffNotice.h"
#include "characters/screens/wardrobe/WardrobeTargetPanel.h"
#include "characters/tags/views/TagFilterBindable.h"
#include "ui/screens/ViewModelBase.h"

namespace Duskmere {

/// The screen where the player dresses the heroine. Every tap changes what she really wears; whatever has not been
/// saved is undone when the screen goes.
class WardrobeViewModel final : public ViewModelBase {
public:
    Property<ClothesCategory> CategorySelected{this, "CategorySelected"};
    // True at first, so the screen opens on the categories; picking one turns it off.
    Property<bool> IsChoosingCategory{this, "IsChoosingCategory", true};
    Property<CloseButtonType> CloseButton{this, "CloseButton"};
    Property<std::shared_ptr<TagFilterBindable>> TagFilter{this, "TagFilter"};
    Property<std::shared_ptr<ClothesCategorySelectorBindable>> CategorySelector{this, "CategorySelector"};
    // Empty until a category is picked, and replaced with a fresh object at each pick.
    Property<std::shared_ptr<ClothesSelectorBindable>> ClothesSelector{this, "ClothesSelector"};
    Property<std::shared_ptr<WardrobeTargetPanel>> TargetPanel{this, "TargetPanel"};
    // The type is qualified because the property takes the same name within this class.
    Property<std::shared_ptr<Duskmere::CharacterBindable>> CharacterBindable{this, "CharacterBindable"};
    TriggerProperty OutfitSaved{this, "OutfitSaved"};
    /// What a rule took off at the last tap, shown for a moment each time it changes.
    Property<std::string> TakenOff{this, "TakenOff"};
    TriggerProperty TakenOffShown{this, "TakenOffShown"};
    // Only goes back to the categories; the main back button below is the one that leaves.
    CommandProperty OnBackButtonPressed{this, "OnBackButtonPressed", &WardrobeViewModel::OnChoosingCategory};
    CommandProperty OnMainBackButtonPressed{this, "OnMainBackButtonPressed",
                                            &WardrobeViewModel::OnMainBackButtonClicked};
    // Ready does not save: changes made since the last save are undone as the screen closes.
    CommandProperty OnReadyButtonPressed{this, "OnReadyButtonPressed", &WardrobeViewModel::OnReadyClicked};
    CommandProperty OnSaveButtonPressed{this, "OnSaveButtonPressed", &WardrobeViewModel::OnSaveClicked};
    CommandProperty OnTrashButtonPressed{this, "OnTrashButtonPressed", &WardrobeViewModel::OnTrashClicked};

    static void Describe(TypeBuilder<WardrobeViewModel>& type);

private:
    void OnStart() override;
    void OnDestroy() override;

    void SetCategories();
    void SetTagFilter();
    void InitializeTargetPanel();
    void OnUpdatingFilter(const std::optional<TagId>& tag);
    void ShowCategoryClothes(const ClothesCategory& category, const std::vector<ClothesData>& clothes);
    void DisposeClothesSelector();

    void OnChoosingCategory() { IsChoosingCategory = true; }
    // Back and ready differ only in which callback of the request follows.
    void OnMainBackButtonClicked() { Leave(_request->BackButtonPressed); }
    void OnReadyClicked() { Leave(_request->ReadyButtonPressed); }
    void OnSaveClicked();
    void OnTrashClicked();
    void ShowTakenOff(const std::string& text);
    // An empty function is allowed and means that nothing follows.
    void Leave(const std::function<void()>& afterwards);

    Injected<IScreensNavigationService> _screensNavigationService;
    Injected<IClothesService> _clothesService;
    Injected<ITagsService> _tagsService;
    Injected<IEventBus> _eventBus;
    Injected<ICharactersService> _charactersService;

    /// What the screen was opened with, or the defaults.
    std::shared_ptr<WardrobeScreenModelData> _request = std::make_shared<WardrobeScreenModelData>();
    /// Empty until the screen has started.
    std::optional<ClothesChangesController> _changesController;
    std::optional<TakenOffNotice> _takenOffNotice;
};

} // namespace Duskmere
