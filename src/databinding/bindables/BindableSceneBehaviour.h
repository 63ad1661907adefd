#pragma once

#include "databinding/bindables/Bindable.h"
#include "platform/scene/Component.h"

namespace Brindle::DataBinding {

/// The base of view models that sit on a node.
class BindableSceneBehaviour : public Component, public Bindable {
public:
    BindableSceneBehaviour() : Bindable(this) {}

    static void Describe(TypeBuilder<BindableSceneBehaviour>& type);
};

} // namespace Brindle::DataBinding
