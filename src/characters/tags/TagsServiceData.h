#pragma once

#include "characters/tags/TagData.h"
#include "platform/core/OrderedMap.h"

namespace Duskmere {

/// The catalogue of tags.
class TagsServiceData {
public:
    /// A tag that comes again is listed again, and its data replaces the earlier one's.
    void AddTagData(TagData tag);
    void AddTagCompatibility(const TagId& lTagId, const TagId& rTagId);

    const TagData& GetTagData(const TagId& tagId) const;
    const std::vector<TagId>& GetTagsForCategory(const TagCategory& category) const;

private:
    void Accept(const TagId& tagId, const TagId& acceptedId);
    void RequireTag(const TagId& tagId) const;

    OrderedMap<TagCategory, std::vector<TagId>> _tagCategories;
    OrderedMap<TagId, TagData> _tagDatas;
};

} // namespace Duskmere
