/*
 * One shared tag is enough: {a, b} matches [b, c] but not [c], while an empty `source` matches
 * even an empty list.
 */
#include "characters/tags/TagsUtils.h"

namespace Duskmere::TagsUtils {

bool AreCompatibleWith(const TagSet& source, const std::vector<TagId>& tags) {
    return source.empty() || std::ranges::any_of(tags, [&](const TagId& tag) { return source.contains(tag); });
}

} // namespace Duskmere::TagsUtils
