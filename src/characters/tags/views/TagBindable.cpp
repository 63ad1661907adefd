/*
 * Builds the chips that show tags, copying name and colour out of `TagData` once, so later changes
 * to the catalogue do not reach an existing chip. The selectable chip adds a command and a flag,
 * but leaves it to its creator to supply the command and keep the flag current.
 */
#include "characters/tags/views/TagBindable.h"

#include "platform/reflection/TypeBuilder.h"

namespace Duskmere {

TagBindable::TagBindable(const TagData& tagData) {
    Name = tagData.Name;
    // A colour that cannot be parsed falls back to the default one, so a bad config entry still
    // gives a chip with its name.
    Color = Platform::Color::TryParse(tagData.ColorHex).value_or(Platform::Color{});
}

void TagBindable::Describe(TypeBuilder<TagBindable>& type) {
    type.Base<BindableObject>();
    type.Properties<&TagBindable::Name, &TagBindable::Color>();
}

SelectableTagBindable::SelectableTagBindable(const TagData& tagData, bool isSelected) : TagBindable(tagData) {
    IsSelected = isSelected;
}

void SelectableTagBindable::Describe(TypeBuilder<SelectableTagBindable>& type) {
    using Self = SelectableTagBindable;
    // Brings in the name and colour registered by `TagBindable`, so only the additions are listed
    // below.
    type.Base<TagBindable>();
    type.Properties<&Self::OnTagPressed, &Self::IsSelected>();
}

void TagsUtils::InitializeWithTags(ObservableList<std::shared_ptr<TagBindable>>& chips, const ITagsService& tagsService,
                                   const std::vector<TagId>& tagIds) {
    // Without this, a second call would append to the old chips. An empty `tagIds` therefore just
    // empties the list.
    chips.Clear();
    for (const TagId& tagId : tagIds) {
        chips.Add(std::make_shared<TagBindable>(tagsService.GetTagData(tagId)));
    }
}

} // namespace Duskmere
