#pragma once

#include "databinding/lists/ItemViewsBinder.h"
#include "databinding/virtualised/ListDynamicBinding.h"

namespace Brindle::DataBinding {

/// Shows a long list in a scroll view, with pooled views for only the items in sight. It sits beside a layout group
/// controller, and its `container` is that layout group's node.
class ListDynamicBinder final : public ItemViewsBinder, public IDynamicViewFactory {
public:
    static void Describe(TypeBuilder<ListDynamicBinder>& type);

    void GetDynamicItems(std::vector<Value>& itemList) override;
    void UpdateView() override;

private:
    void CreateBindings() override;
    void OnRegistering() override;
    void CheckNested(const BindingChecker& checker) const override;
    const Template& TemplateFor(const Value&) const override { return *_viewTemplate; }

    std::shared_ptr<Template> _viewTemplate;
    /// The template's shared pool, in place of a private one.
    bool _usePool = false;
    Handle<ListDynamicBinding> _listDynamicBinding;
    Handle<IDynamicController> _dynamicController;
};

} // namespace Brindle::DataBinding
