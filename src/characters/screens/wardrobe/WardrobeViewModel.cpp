/*
 * Runs the wardrobe from start to close. OnStart reads the request, remembers the outfit worn on
 * arrival and builds the selectors and the target panel; choosing a category then creates a new
 * clothes selector. Save moves the point of return forward, while Trash and OnDestroy go back to
 * it, so leaving without saving restores the last saved outfit. The notice listens alongside and
 * must be silenced whenever the screen itself puts clothes back.
 */
#include "characters/screens/wardrobe/WardrobeViewModel.h"

#include "characters/catalogue/ICharactersService.h"
#include "characters/tags/ITagsService.h"
#include "foundation/game/utils/GlobalStrings.h"
#include "platform/reflection/TypeBuilder.h"
#include "ui/navigation/IScreensNavigationService.h"
#include "world/restrictions/Restrictions.h"

namespace Duskmere {

using CharacterConstants::MAIN_CHARACTER_ID;

void WardrobeViewModel::Describe(TypeBuilder<WardrobeViewModel>& type) {
    using Self = WardrobeViewModel;
    type.Base<ViewModelBase>();
    type.Properties<&Self::CategorySelected, &Self::IsChoosingCategory, &Self::CloseButton, &Self::TagFilter,
                    &Self::CategorySelector, &Self::ClothesSelector, &Self::TargetPanel, &Self::CharacterBindable,
                    &Self::OnBackButtonPressed, &Self::OnMainBackButtonPressed, &Self::OnReadyButtonPressed,
                    &Self::OnSaveButtonPressed, &Self::OnTrashButtonPressed, &Self::OutfitSaved, &Self::TakenOff,
                    &Self::TakenOffShown>();
    type.Inject<&Self::_screensNavigationService, &Self::_clothesService, &Self::_tagsService, &Self::_eventBus,
                &Self::_charactersService>();
}

void WardrobeViewModel::OnStart() {
    if (const auto data = GetScreenData<WardrobeScreenModelData>()) {
        // Without data of this type the default request made with the member stays in use.
        _request = data.Lock();
    }
    _changesController.emplace(_clothesService, MAIN_CHARACTER_ID);
    _takenOffNotice.emplace(
        _eventBus, _clothesService, MAIN_CHARACTER_ID,
        [self = Handle<WardrobeViewModel>(this)](const std::string& text) { self->ShowTakenOff(text); });
    SetCategories();
    // Comes after SetCategories because a filter change reaches CategorySelector.
    SetTagFilter();
    InitializeTargetPanel();
    CloseButton = _request->CloseButton;
    ToggleTopBarBackButton(_request->CloseButton == CloseButtonType::BackAndReadyButton);
    CharacterBindable = std::make_shared<Duskmere::CharacterBindable>(_clothesService, _eventBus, MAIN_CHARACTER_ID);
}

void WardrobeViewModel::OnDestroy() {
    // Goes first, so that the undoing below is not announced as a rule's work. The checks also
    // cover a screen destroyed before OnStart filled these members.
    if (_takenOffNotice) {
        _takenOffNotice->Dispose();
    }
    if (_changesController) {
        _changesController->Dispose();
    }
    if (TargetPanel.Get()) {
        TargetPanel->Dispose();
    }
    if (CharacterBindable.Get()) {
        CharacterBindable->Dispose();
    }
    DisposeClothesSelector();
}

void WardrobeViewModel::SetCategories() {
    CategorySelector = std::make_shared<ClothesCategorySelectorBindable>(
        ClothesCategory::ALL_CATEGORIES, _clothesService->GetOwnedClothesForCharacter(MAIN_CHARACTER_ID),
        [self = Handle<WardrobeViewModel>(this)](const auto& category, const auto& clothes) {
            self->ShowCategoryClothes(category, clothes);
        });
}

void WardrobeViewModel::SetTagFilter() {
    TagFilter = std::make_shared<TagFilterBindable>(
        _screensNavigationService, _tagsService,
        [self = Handle<WardrobeViewModel>(this)](const auto& tag) { self->OnUpdatingFilter(tag); },
        _tagsService->GetTagsForCategory(TagCategory::CLOTHES), _request->ClothesTag);
}

void WardrobeViewModel::InitializeTargetPanel() {
    TargetPanel = std::make_shared<WardrobeTargetPanel>(_eventBus, _charactersService);
    // Opened without data, the panel exists but has no rows and is not made visible.
    if (!ScreenData) {
        return;
    }
    TargetPanel->AddDescription(_request->TargetPanelDescription);
    // These three are shown whatever the request says.
    TargetPanel->AddCategories({ClothesCategory::TOP, ClothesCategory::BOTTOM, ClothesCategory::DRESS});
    for (const auto& goal : _request->Elements.Stats) {
        const int amount = _charactersService->GetScaledStatValue(goal->CharacterId(), goal->StatType());
        TargetPanel->AddStat(goal->StatType(), amount, goal->Amount());
    }
    TargetPanel->AddSpecialText(_request->TargetPanelSpecialText);
    TargetPanel->SetVisible();
}

void WardrobeViewModel::OnUpdatingFilter(const std::optional<TagId>& tag) {
    // Returns to the categories, where the new filter applies; a clothes selector that is already
    // open is not filtered again.
    IsChoosingCategory = true;
    CategorySelector->RefreshFilter(tag);
}

void WardrobeViewModel::ShowCategoryClothes(const ClothesCategory& category, const std::vector<ClothesData>& clothes) {
    CategorySelected = category;
    IsChoosingCategory = false;
    // The old selector is still held by the property, so it must be disposed before the assignment
    // below replaces it.
    DisposeClothesSelector();
    ClothesSelector = std::make_shared<ClothesSelectorBindable>(_clothesService, _eventBus, _screensNavigationService,
                                                                _tagsService, MAIN_CHARACTER_ID, clothes);
}

void WardrobeViewModel::DisposeClothesSelector() {
    if (ClothesSelector.Get()) {
        ClothesSelector->Dispose();
    }
}

void WardrobeViewModel::OnSaveClicked() {
    // Saving first means that OnDestroy finds nothing to undo if the screen closes below.
    _changesController.value().SaveClothes();
    OutfitSaved->SetTrigger();
    const std::string accessPoint = _request->Caller.empty() ? GlobalStrings::Views::WardrobeView : _request->Caller;
    _eventBus->Dispatch(ChangedOutfitEvent{.AccessPoint = accessPoint}).Forget();
    // Leaves by the main back button's path, so BackButtonPressed runs after such a save as well.
    if (_request->PopScreenOnSave) {
        OnMainBackButtonClicked();
    }
}

void WardrobeViewModel::OnTrashClicked() {
    // TrashClothes may take pieces off and put others on in one frame, which the notice would
    // otherwise read as a rule at work.
    _takenOffNotice.value().Suspend(true);
    _changesController.value().TrashClothes();
    _takenOffNotice.value().Suspend(false);
}

void WardrobeViewModel::ShowTakenOff(const std::string& text) {
    // The text is in place before the trigger fires, so the view does not show the previous one.
    TakenOff = text;
    TakenOffShown->SetTrigger();
}

void WardrobeViewModel::Leave(const std::function<void()>& afterwards) {
    _screensNavigationService->PopView(ScreenExitAnimationType::None);
    // The callback may be unset, and calling an empty std::function throws.
    if (afterwards) {
        afterwards();
    }
}

} // namespace Duskmere
