/*
 * Picks each item's template by looking its id up in the bottom bar's shared dictionary.
 */
#include "ui/bottombar/StringIdTemplateDictionaryDynamicBinder.h"

#include "platform/reflection/TypeBuilder.h"

namespace Duskmere {

void StringIdTemplateDictionaryDynamicBinder::Describe(TypeBuilder<StringIdTemplateDictionaryDynamicBinder>& type) {
    type.Base<ItemViewsBinder>();
    type.Inject<&StringIdTemplateDictionaryDynamicBinder::_templateDictionary>();
}

const Template& StringIdTemplateDictionaryDynamicBinder::TemplateFor(const Value& item) const {
    // The item must hold a `StringId`. The reference is to a template that the dictionary's entry
    // shares in owning.
    return *_templateDictionary->At(item.As<StringId>());
}

} // namespace Duskmere
