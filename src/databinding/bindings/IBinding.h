#pragma once

#include "databinding/Namespaces.h"
#include "platform/reflection/Value.h"

namespace Brindle::DataBinding {

class BindingChecker;

/// A tie between a path into a source and something on screen. A data context binds it to each source that it gets.
class IBinding {
public:
    virtual ~IBinding() = default;

    virtual bool IsBound() const = 0;

    /// The object that holds the path's last property; null while unbound.
    virtual const Value& Source() const = 0;

    virtual void Bind(const Value& source) = 0;
    virtual void Unbind() = 0;

    /// An empty name means every property.
    virtual void HandleSourcePropertyChanged(const Object& sender, std::string_view propertyName) = 0;

    /// Reports what would go wrong with a source of the checker's type.
    virtual void Check(const BindingChecker& checker) const = 0;
};

} // namespace Brindle::DataBinding
