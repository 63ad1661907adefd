#pragma once

#include "characters/tags/ITagsService.h"
#include "foundation/game/config/BaseConfigParser.h"

namespace Duskmere {

/// Reads the three sections that each list the tags of one category.
class TagsConfigParser {
public:
    explicit TagsConfigParser(ITagsServiceInitializer& initializer) : _initializer(initializer) {}

    void LoadTagsConfiguration(const ConfigSection& section, const TagCategory& category);

private:
    ITagsServiceInitializer& _initializer;
};

/// Reads "TagsMatching": the character tags that each tag of a place accepts.
class TagsMatchingConfigParser final : public BaseConfigParser {
public:
    TagsMatchingConfigParser(ConfigSection config, ITagsServiceInitializer& initializer)
        : BaseConfigParser(std::move(config)), _initializer(initializer) {}

    void LoadTagsMatchingConfiguration();

private:
    ITagsServiceInitializer& _initializer;
};

} // namespace Duskmere
