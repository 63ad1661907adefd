#pragma once

#include "characters/tags/TagData.h"

namespace Duskmere {

/// The catalogue of tags, and the rule of which contacts suit a place.
class ITagsService {
public:
    virtual ~ITagsService() = default;

    /// Throws for an unknown tag. The reference lasts as long as the service.
    virtual const TagData& GetTagData(const TagId& tagId) const = 0;
    /// Throws `KeyNotFoundError` for a category without tags.
    virtual const std::vector<TagId>& GetTagsForCategory(const TagCategory& category) const = 0;
    /// `tags`, a place's, decide what is accepted. If they name nothing to accept, everyone is.
    virtual bool AreTagsCompatible(const std::vector<TagId>& tags, const std::vector<TagId>& otherTags) const = 0;
    /// All that any of the tags accepts.
    virtual TagSet GetCompatibleTags(const std::vector<TagId>& tags) const = 0;
};

/// How the section readers fill the catalogue of tags.
class ITagsServiceInitializer {
public:
    virtual ~ITagsServiceInitializer() = default;

    virtual void AddTag(TagData tag) = 0;
    /// Makes each of two known tags accept the other.
    virtual void AddTagCompatibility(const TagId& lTagId, const TagId& rTagId) = 0;
};

} // namespace Duskmere
