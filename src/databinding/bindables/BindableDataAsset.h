#pragma once

#include "databinding/bindables/Bindable.h"
#include "platform/assets/Asset.h"

namespace Brindle::DataBinding {

/// The base of settings assets whose values are shown on screen.
class BindableDataAsset : public Asset, public Bindable {
public:
    BindableDataAsset() : Bindable(this) {}

    static void Describe(TypeBuilder<BindableDataAsset>& type);
};

} // namespace Brindle::DataBinding
