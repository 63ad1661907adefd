/*
 * Feeds config rows to the tag catalogue through `ITagsServiceInitializer`. The tag sections have
 * to be loaded before the matching section, because a pair can only join tags that are already
 * known.
 */
#include "characters/tags/TagsConfigParsers.h"

namespace Duskmere {
namespace {

// The columns are numbered from 1, so this is also the last number that is read.
constexpr int CharacterTagsPerRow = 4;

} // namespace

void TagsConfigParser::LoadTagsConfiguration(const ConfigSection& section, const TagCategory& category) {
    for (const ConfigRow& row : section) {
        const auto id = row.Get<TagId>("_TagIds");
        _initializer.AddTag(
            {.Id = id, .Category = category, .Name = id.Name(), .ColorHex = row.Get<std::string>("_TagColor")});
    }
}

void TagsMatchingConfigParser::LoadTagsMatchingConfiguration() {
    for (const ConfigRow& row : _config) {
        const auto locationTag = row.Get<TagId>("_LocationTagIds");
        for (int number = 1; number <= CharacterTagsPerRow; ++number) {
            // An absent entry is skipped without ending the loop, so gaps are allowed: a row with
            // only columns 1 and 3 filled adds two pairs.
            if (const auto characterTag = row.Find<TagId>(fmt::format("_CharacterTagIds{}", number))) {
                _initializer.AddTagCompatibility(locationTag, *characterTag);
            }
        }
    }
}

} // namespace Duskmere
