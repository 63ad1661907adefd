#pragma once

#include "databinding/lists/ItemViewsBinder.h"
#include "platform/container/Injected.h"
#include "ui/bottombar/BottomNavigationTemplates.h"

namespace Duskmere {

/// Makes a widget for each id of a collection, from the template that the bottom bar's dictionary has for it.
class StringIdTemplateDictionaryDynamicBinder final : public ItemViewsBinder {
public:
    static void Describe(TypeBuilder<StringIdTemplateDictionaryDynamicBinder>& type);

private:
    void CreateBindings() override { BindCollection(); }
    const Template& TemplateFor(const Value& item) const override;

    Injected<DynamicBottomNavigationPanelTemplateDictionary> _templateDictionary;
};

} // namespace Duskmere
