#pragma once

#include "databinding/contexts/DataContext.h"

namespace Brindle::DataBinding {

/// Stands for a data context elsewhere in the scene, so that the binders below it register there. Without one, every
/// operation throws.
class ProxyDataContext final : public Component, public IDataContext {
public:
    static void Describe(TypeBuilder<ProxyDataContext>& type);

    const Handle<DataContext>& RealDataContext() const { return _realDataContext; }
    void SetRealDataContext(Handle<DataContext> dataContext) { _realDataContext = std::move(dataContext); }

    const Value& Source() const override { return _realDataContext->Source(); }
    void SetSource(Value source) override { _realDataContext->SetSource(std::move(source)); }
    bool IsBound() const override { return _realDataContext->IsBound(); }
    const BindingList& GetBindingList() const override { return _realDataContext->GetBindingList(); }
    void AddBinding(const std::shared_ptr<IBinding>& binding) override { _realDataContext->AddBinding(binding); }

    /// Does nothing once the real context has gone, which took its bindings with it.
    void RemoveBinding(const std::shared_ptr<IBinding>& binding) override;

private:
    Handle<DataContext> _realDataContext;
};

} // namespace Brindle::DataBinding
