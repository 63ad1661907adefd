#pragma once

#include "characters/tags/TagData.h"

namespace Duskmere::TagsUtils {

/// Whether `source`, a set of accepted tags, is empty or holds one of `tags`.
bool AreCompatibleWith(const TagSet& source, const std::vector<TagId>& tags);

} // namespace Duskmere::TagsUtils
