#pragma once

#include "characters/tags/views/TagFilterListPopupViewModel.h"

namespace Duskmere {

/// The control with which a screen filters its items by one tag.
class TagFilterBindable final : public BindableObject {
public:
    CommandProperty OnFilterPressed{this, "OnFilterPressed", &TagFilterBindable::OpenTagFilterListPopup};
    /// Keeps the last chip while no filter is active.
    Property<std::shared_ptr<TagBindable>> SelectedFilter{this, "SelectedFilter"};
    Property<bool> IsFilterActive{this, "IsFilterActive"};

    /// An initial filter is reported to the callback at once.
    TagFilterBindable(Handle<IScreensNavigationService> screensNavigationService, Handle<ITagsService> tagsService,
                      TagSelectedCallback onFilteredElementChange, std::vector<TagId> statsToFilter,
                      const std::optional<TagId>& initialFilter = std::nullopt);
    static void Describe(TypeBuilder<TagFilterBindable>& type);

    const std::optional<TagId>& TagSelected() const { return _tagSelected; }
    void OnTagSelected(const std::optional<TagId>& tag);
    void OpenTagFilterListPopup();

private:
    Handle<IScreensNavigationService> _screensNavigationService;
    Handle<ITagsService> _tagsService;
    TagSelectedCallback _onFilteredElementChange;
    std::vector<TagId> _candidateTags;
    std::optional<TagId> _tagSelected;
};

} // namespace Duskmere
