#pragma once

#include "foundation/game/ids/CharacterIds.h"

#include <unordered_set>

namespace Duskmere {

using TagSet = std::unordered_set<TagId>;

/// A label on a character, a piece of clothing or a place.
struct TagData {
    TagId Id;
    TagCategory Category;
    std::string Name;
    /// The colour of its chip, as in "#FF7AA8".
    std::string ColorHex;
    TagSet ExclusivelyCompatibleTags;

    void AddCompatibleTag(const TagId& tagId) { ExclusivelyCompatibleTags.insert(tagId); }
};

} // namespace Duskmere
