/*
 * Stores tags twice over: their data by id, and their ids by category in the order they were
 * added. Compatibility is kept inside the tags' own data, so replacing a tag's data also drops the
 * pairs recorded in it.
 */
#include "characters/tags/TagsServiceData.h"

namespace Duskmere {

void TagsServiceData::AddTagData(TagData tag) {
    // Copied first, because `tag` is moved from below while its id is still needed.
    const TagId id = tag.Id;
    _tagCategories[tag.Category].push_back(id);
    _tagDatas.Set(id, std::move(tag));
}

void TagsServiceData::AddTagCompatibility(const TagId& lTagId, const TagId& rTagId) {
    // Recorded on both sides, so a lookup from either tag finds the other. Both must already have
    // been added.
    Accept(lTagId, rTagId);
    Accept(rTagId, lTagId);
}

const TagData& TagsServiceData::GetTagData(const TagId& tagId) const {
    // Checked first so that the error names the missing tag.
    RequireTag(tagId);
    return _tagDatas.At(tagId);
}

const std::vector<TagId>& TagsServiceData::GetTagsForCategory(const TagCategory& category) const {
    return _tagCategories.At(category);
}

void TagsServiceData::Accept(const TagId& tagId, const TagId& acceptedId) {
    RequireTag(tagId);
    _tagDatas.At(tagId).AddCompatibleTag(acceptedId);
}

void TagsServiceData::RequireTag(const TagId& tagId) const {
    if (!_tagDatas.Contains(tagId)) {
        throw Error(fmt::format("There is no data for a Tag with TagId {0}", tagId));
    }
}

} // namespace Duskmere
