#pragma once

#include "databinding/lists/ItemViewsBinder.h"

namespace Brindle::DataBinding {

/// Shows each item of a collection with the same template: a stored `viewTemplate`, or a `viewTemplateNode` that lies
/// in the scene and is hidden there.
class CollectionBinder final : public ItemViewsBinder {
public:
    static void Describe(TypeBuilder<CollectionBinder>& type);

    Node& CreateItemView(const Value& item) override;

private:
    void CreateBindings() override;
    void OnRegistering() override;
    void CheckNested(const BindingChecker& checker) const override;
    const Template& TemplateFor(const Value&) const override { return *_viewTemplate; }

    std::shared_ptr<Template> _viewTemplate;
    Handle<Node> _viewTemplateNode;
    bool _usePool = false;
    bool _disableOriginalViewTemplate = true;
};

} // namespace Brindle::DataBinding
