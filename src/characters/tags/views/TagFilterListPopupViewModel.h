#pragma once

#include "characters/tags/views/TagBindable.h"
#include "ui/navigation/IScreensNavigationService.h"
#include "ui/screens/ViewModelBase.h"

namespace Duskmere {

/// Hears the chosen tag, or that there is none.
using TagSelectedCallback = std::function<void(const std::optional<TagId>& tag)>;

struct FilterListPopupScreenModelData final : IScreenData {
    FilterListPopupScreenModelData(TagSelectedCallback onTagSelected, std::optional<TagId> initialTagSelected,
                                   std::vector<TagId> tags)
        : OnTagSelected(std::move(onTagSelected)), InitialTagSelected(std::move(initialTagSelected)),
          Tags(std::move(tags)) {}

    TagSelectedCallback OnTagSelected;
    std::optional<TagId> InitialTagSelected;
    std::vector<TagId> Tags;
};

/// The popup in which the player picks one tag to filter by, or none. Only its go button reports the choice.
class TagFilterListPopupViewModel final : public ViewModelBase {
public:
    ListProperty<std::shared_ptr<SelectableTagBindable>> Tags{this, "Tags"};
    CommandProperty OnGoButtonPressed{this, "OnGoButtonPressed", &TagFilterListPopupViewModel::Confirm};

    static void Describe(TypeBuilder<TagFilterListPopupViewModel>& type);

private:
    void OnStart() override;
    void InitializeTags(const FilterListPopupScreenModelData& data);
    void OnTagPressed(const TagId& tagId);
    void ClearSelectedTag();
    void Confirm();

    std::optional<TagId> _selectedTag;
    Injected<ITagsService> _tagsService;
    Injected<IScreensNavigationService> _screensNavigationService;
};

} // namespace Duskmere
