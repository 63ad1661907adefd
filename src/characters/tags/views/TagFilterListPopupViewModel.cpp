/*
 * Lets the player toggle one tag among chips and reports the result on confirmation. `OnStart`
 * reads the screen data and builds the chips. Each press updates both the chips' flags and
 * `_selectedTag`, which have to agree, since the view shows the former and `Confirm` reports the
 * latter.
 */
#include "characters/tags/views/TagFilterListPopupViewModel.h"

#include "platform/reflection/TypeBuilder.h"

namespace Duskmere {

void TagFilterListPopupViewModel::Describe(TypeBuilder<TagFilterListPopupViewModel>& type) {
    using Self = TagFilterListPopupViewModel;
    type.Base<ViewModelBase>();
    type.Properties<&Self::Tags, &Self::OnGoButtonPressed>();
    type.Inject<&Self::_tagsService, &Self::_screensNavigationService>();
}

void TagFilterListPopupViewModel::OnStart() {
    const auto data = GetScreenData<FilterListPopupScreenModelData>();
    // Set before the chips are built, because each chip compares its tag with it to start out
    // selected.
    _selectedTag = data->InitialTagSelected;
    InitializeTags(*data);
}

void TagFilterListPopupViewModel::InitializeTags(const FilterListPopupScreenModelData& data) {
    for (const TagId& tagId : data.Tags) {
        const auto chip =
            std::make_shared<SelectableTagBindable>(_tagsService->GetTagData(tagId), tagId == _selectedTag);
        // The chip owns this command, so the command refers back to it through a handle. A shared
        // pointer here would make a cycle that keeps the chip alive.
        chip->OnTagPressed = MakeCommand(this, [this, tagId, pressed = Handle<SelectableTagBindable>(chip)] {
            // Read before the clearing, which resets the pressed chip too. Pressing a selected
            // chip thus turns it off, and pressing another one moves the selection there.
            const bool wasSelected = pressed->IsSelected;
            ClearSelectedTag();
            pressed->IsSelected = !wasSelected;
            OnTagPressed(tagId);
        });
        Tags->Add(chip);
    }
}

void TagFilterListPopupViewModel::OnTagPressed(const TagId& tagId) {
    // Mirrors the toggle of the flags: with A selected, pressing A leaves no tag and pressing B
    // leaves B.
    _selectedTag = tagId == _selectedTag ? std::nullopt : std::optional(tagId);
}

void TagFilterListPopupViewModel::ClearSelectedTag() {
    for (const auto& chip : *Tags) {
        chip->IsSelected = false;
    }
}

void TagFilterListPopupViewModel::Confirm() {
    // Reports an empty choice as well, which is how a filter gets removed. Without a callback the
    // popup just closes.
    if (const TagSelectedCallback report = GetScreenData<FilterListPopupScreenModelData>()->OnTagSelected) {
        report(_selectedTag);
    }
    _screensNavigationService->PopPopup(ScreenExitAnimationType::None);
}

} // namespace Duskmere
