#pragma once

#include "characters/tags/ITagsService.h"
#include "databinding/Bindables.h"
#include "platform/core/Color.h"
#include "ui/Namespaces.h"

namespace Duskmere {

/// A tag's chip: its name in its colour.
class TagBindable : public BindableObject {
public:
    Property<std::string> Name{this, "Name"};
    /// Clear when the tag's colour cannot be read.
    Property<Platform::Color> Color{this, "Color"};

    explicit TagBindable(const TagData& tagData);
    static void Describe(TypeBuilder<TagBindable>& type);
};

/// A chip that the player can choose.
class SelectableTagBindable final : public TagBindable {
public:
    CommandProperty OnTagPressed{this, "OnTagPressed"};
    Property<bool> IsSelected{this, "IsSelected"};

    SelectableTagBindable(const TagData& tagData, bool isSelected);
    static void Describe(TypeBuilder<SelectableTagBindable>& type);
};

namespace TagsUtils {

/// Replaces the chips with one for each tag.
void InitializeWithTags(ObservableList<std::shared_ptr<TagBindable>>& chips, const ITagsService& tagsService,
                        const std::vector<TagId>& tagIds);

} // namespace TagsUtils

} // namespace Duskmere
