/*
 * Describes the three bindable bases to reflection, each with its platform base and the
 * `INotifyPropertyChanged` interface; `Bindable`, which all three inherit as well, is named in
 * none of these descriptions.
 */
#include "databinding/bindables/BindableDataAsset.h"
#include "databinding/bindables/BindableObject.h"
#include "databinding/bindables/BindableSceneBehaviour.h"
#include "platform/reflection/TypeBuilder.h"

namespace Brindle::DataBinding {

void BindableObject::Describe(TypeBuilder<BindableObject>& type) {
    type.Base<Object>();
    type.Implements<INotifyPropertyChanged>();
}

void BindableSceneBehaviour::Describe(TypeBuilder<BindableSceneBehaviour>& type) {
    type.Base<Component>();
    type.Implements<INotifyPropertyChanged>();
}

void BindableDataAsset::Describe(TypeBuilder<BindableDataAsset>& type) {
    type.Base<Asset>();
    type.Implements<INotifyPropertyChanged>();
}

} // namespace Brindle::DataBinding
