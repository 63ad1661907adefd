#pragma once

#include "databinding/contexts/IDataContext.h"
#include "platform/assets/AssetCheck.h"
#include "platform/scene/Component.h"

namespace Brindle::DataBinding {

/// Holds one source, and keeps the bindings of the binders below it bound to that.
class DataContext final : public Component, public IDataContext, public ISelfChecking {
public:
    static void Describe(TypeBuilder<DataContext>& type);

    const Value& Source() const override { return _source; }
    void SetSource(Value source) override;
    bool IsBound() const override { return !_source.IsNull(); }
    const BindingList& GetBindingList() const override { return _bindingList; }
    void AddBinding(const std::shared_ptr<IBinding>& binding) override;
    void RemoveBinding(const std::shared_ptr<IBinding>& binding) override;

    void Check(AssetCheck& check) const override;

private:
    void BindSource(Value source);
    void UnbindSource();
    bool Holds(const std::shared_ptr<IBinding>& binding) const;

    /// Passes over bindings that go meanwhile, and stops should one of them set the source again.
    void ForEachBinding(const std::function<void(IBinding&)>& action);

    Value _source;
    BindingList _bindingList;
    unsigned _sourceChanges = 0;
    /// The class of the sources that code gives it. It serves only to check the paths below.
    std::string _sourceType;
};

} // namespace Brindle::DataBinding
