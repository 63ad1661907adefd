/*
 * Fills the tag catalogue from the login data and answers which tags suit each other. The service
 * passes itself to the parsers as the initializer, so their rows end up in `_data`, which the
 * queries then read. Until the login event has been handled the catalogue is empty, and looking up
 * a tag throws.
 */
#include "characters/tags/TagsService.h"

#include "characters/tags/TagsConfigParsers.h"
#include "characters/tags/TagsUtils.h"

namespace Duskmere {

TagsService::TagsService(Handle<IEventBus> eventBus) : _login(eventBus->Subscribe<LoginDataEvent>(this)) {}

bool TagsService::AreTagsCompatible(const std::vector<TagId>& tags, const std::vector<TagId>& otherTags) const {
    // Only the tags in `tags` are looked up, so an unknown one there throws, while an unknown one
    // in `otherTags` merely fails to match.
    return TagsUtils::AreCompatibleWith(GetCompatibleTags(tags), otherTags);
}

TagSet TagsService::GetCompatibleTags(const std::vector<TagId>& tags) const {
    TagSet compatible;
    for (const TagId& tag : tags) {
        const TagSet& accepted = GetTagData(tag).ExclusivelyCompatibleTags;
        // Builds a union: if one tag accepts {a, b} and another {b, c}, the result is {a, b, c}.
        // No tags give an empty set.
        compatible.insert(accepted.begin(), accepted.end());
    }
    return compatible;
}

Task<> TagsService::OnEvent(LoginDataEvent event) {
    // Ends the subscription before loading, so a later login cannot list the same tags a second
    // time.
    _login.Reset();
    TagsConfigParser parser(*this);
    parser.LoadTagsConfiguration(event.Section("CharacterTags"), TagCategory::CHARACTERS);
    parser.LoadTagsConfiguration(event.Section("ClothesTags"), TagCategory::CLOTHES);
    parser.LoadTagsConfiguration(event.Section("LocationTags"), TagCategory::LOCATIONS);
    // Has to come last: adding a pair throws if either tag is missing from the catalogue.
    TagsMatchingConfigParser(event.Section("TagsMatching"), *this).LoadTagsMatchingConfiguration();
    return {};
}

} // namespace Duskmere
