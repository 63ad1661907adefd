#pragma once

#include "databinding/binders/Binder.h"
#include "databinding/contexts/DataContext.h"

namespace Brindle::DataBinding {

/// Makes a property of the outer source the source of a nested data context. It sits beside or above that context.
class DataContextBinder final : public PathBinder {
public:
    static void Describe(TypeBuilder<DataContextBinder>& type);

private:
    void CreateBindings() override;
    void CheckNested(const BindingChecker& checker) const override;
    void SetNestedSource(const Value& source);

    Handle<DataContext> _target;
};

} // namespace Brindle::DataBinding
