#pragma once

#include "databinding/bindings/IBinding.h"

#include <span>

namespace Brindle::DataBinding {

using BindingList = std::vector<std::shared_ptr<IBinding>>;

/// Holds the view model or item model that the binders below it show.
class IDataContext {
public:
    virtual ~IDataContext() = default;

    virtual const Value& Source() const = 0;

    /// Binds every binding to `Box(model)`, even if it is the present source; null unbinds them.
    virtual void SetSource(Value source) = 0;

    virtual bool IsBound() const = 0;
    virtual const BindingList& GetBindingList() const = 0;
    virtual void AddBinding(const std::shared_ptr<IBinding>& binding) = 0;
    virtual void RemoveBinding(const std::shared_ptr<IBinding>& binding) = 0;

    void AddBindings(const BindingList& bindings);
    void RemoveBindings(const BindingList& bindings);
};

} // namespace Brindle::DataBinding
