/*
 * Keeps the chosen filter tag of a screen and opens the popup in which it is changed. The popup
 * receives the current tag, the candidates and a callback, and its answer comes back through
 * `OnTagSelected`, which tells the screen and then updates the bound values. An initial filter
 * takes the same path from the constructor.
 */
#include "characters/tags/views/TagFilterBindable.h"

#include "foundation/game/utils/GlobalStrings.h"
#include "platform/reflection/TypeBuilder.h"

namespace Duskmere {

TagFilterBindable::TagFilterBindable(Handle<IScreensNavigationService> screensNavigationService,
                                     Handle<ITagsService> tagsService, TagSelectedCallback onFilteredElementChange,
                                     std::vector<TagId> statsToFilter, const std::optional<TagId>& initialFilter)
    : _screensNavigationService(std::move(screensNavigationService)), _tagsService(std::move(tagsService)),
      _onFilteredElementChange(std::move(onFilteredElementChange)), _candidateTags(std::move(statsToFilter)) {
    // The members are already set at this point, which `OnTagSelected` relies on. The callback
    // runs before the constructor returns, so it must not expect its owner to hold this object
    // yet.
    if (initialFilter) {
        OnTagSelected(initialFilter);
    }
}

void TagFilterBindable::Describe(TypeBuilder<TagFilterBindable>& type) {
    using Self = TagFilterBindable;
    type.Base<BindableObject>();
    type.Properties<&Self::OnFilterPressed, &Self::SelectedFilter, &Self::IsFilterActive, &Self::TagSelected>();
}

void TagFilterBindable::OnTagSelected(const std::optional<TagId>& tag) {
    // The callback comes before the state changes: while it runs, `TagSelected` still returns the
    // previous tag, so it should use its argument.
    if (_onFilteredElementChange) {
        _onFilteredElementChange(tag);
    }
    _tagSelected = tag;
    IsFilterActive = tag.has_value();
    // With no tag the old chip is left in place and only `IsFilterActive` turns false, so a view
    // has to check that flag before showing the chip.
    if (tag) {
        SelectedFilter = std::make_shared<TagBindable>(_tagsService->GetTagData(*tag));
    }
}

void TagFilterBindable::OpenTagFilterListPopup() {
    // The popup may outlive this control, so the callback holds a handle and locks it before use.
    // If the control is gone, the answer is dropped.
    const auto report = [filter = Handle<TagFilterBindable>(this)](const std::optional<TagId>& tag) {
        if (const auto held = filter.Lock()) {
            held->OnTagSelected(tag);
        }
    };
    _screensNavigationService->PushPopup(
        GlobalStrings::Popups::TagFilterListPopup, false, ScreenEnterAnimationType::None,
        std::make_shared<FilterListPopupScreenModelData>(report, _tagSelected, _candidateTags));
}

} // namespace Duskmere
