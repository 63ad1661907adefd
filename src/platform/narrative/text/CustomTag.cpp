/*
 * Turns an author's symbols into text tags, and keeps the component in the narrative manager's
 * list from OnEnable until OnDisable.
 */
#include "platform/narrative/text/CustomTag.h"

#include "platform/core/Text.h"
#include "platform/narrative/NarrativeManager.h"
#include "platform/reflection/TypeBuilder.h"

namespace Platform {

void CustomTag::Describe(TypeBuilder<CustomTag>& type) {
    using Self = CustomTag;
    type.Base<Component>();
    type.Fields<&Self::TagStartSymbol, &Self::ReplaceTagStartWith, &Self::TagEndSymbol, &Self::ReplaceTagEndWith>();
    type.Inject<&Self::_manager>();
}

std::string CustomTag::Apply(std::string text) const {
    if (!TagStartSymbol.empty()) {
        text = ReplaceAll(text, TagStartSymbol, ReplaceTagStartWith);
    }
    // An empty start replacement deletes its symbol, but an empty end replacement leaves the end
    // symbol in the text. This pass also reads what the start pass put in.
    if (!TagEndSymbol.empty() && !ReplaceTagEndWith.empty()) {
        text = ReplaceAll(text, TagEndSymbol, ReplaceTagEndWith);
    }
    return text;
}

void CustomTag::OnEnable() {
    _manager->ActiveCustomTags.emplace_back(this);
}

void CustomTag::OnDisable() {
    std::erase(_manager->ActiveCustomTags, Handle(this));
}

} // namespace Platform
