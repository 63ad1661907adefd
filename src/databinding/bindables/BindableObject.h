#pragma once

#include "databinding/bindables/Bindable.h"
#include "platform/reflection/Describe.h"

namespace Brindle::DataBinding {

/// The base of item models, and of other plain objects that are shown on screen.
class BindableObject : public Object, public Bindable {
public:
    BindableObject() : Bindable(this) {}

    static void Describe(TypeBuilder<BindableObject>& type);
};

} // namespace Brindle::DataBinding
