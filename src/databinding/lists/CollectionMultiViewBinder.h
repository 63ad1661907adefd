#pragma once

#include "databinding/lists/ItemViewsBinder.h"
#include "databinding/lists/ViewTemplateConfig.h"

namespace Brindle::DataBinding {

/// Shows each item of a collection with a template of its own: that of the config named after the item's class, or the
/// one that the view model's selector chooses.
class CollectionMultiViewBinder final : public ItemViewsBinder {
public:
    static void Describe(TypeBuilder<CollectionMultiViewBinder>& type);

    bool UseDefaultViewSelection() const { return _viewSelectorPath.empty(); }

private:
    void CreateBindings() override;
    void OnRegistering() override;
    void CheckNested(const BindingChecker& checker) const override;
    const Template& TemplateFor(const Value& item) const override;

    void SetViewSelector(const Value& selector);
    std::shared_ptr<Template> SelectTemplate(const Value& item) const;

    std::string _viewSelectorPath;
    std::vector<ViewTemplateConfig> _configs;
    std::shared_ptr<Template> _defaultViewTemplate;
    bool _usePool = false;

    SelectViewTemplateDelegate _viewSelector;
    OrderedMap<std::string, std::shared_ptr<Template>> _viewNameDictionary;
};

} // namespace Brindle::DataBinding
