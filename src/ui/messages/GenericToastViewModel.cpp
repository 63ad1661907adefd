#include "ui/messages/GenericToastViewModel.h"

#include "platform/reflection/TypeBuilder.h"

namespace Duskmere {

void GenericToastViewModel::Describe(TypeBuilder<GenericToastViewModel>& type) {
    using Self = GenericToastViewModel;
    type.Base<ViewModelBase>();
    type.Properties<&Self::Title, &Self::Description, &Self::ButtonCommand>();
}

void GenericToastViewModel::OnStart() {
    const auto data = GetScreenData<GenericToastViewModelData>();
    Title = data->Title;
    Description = data->Description;
    ButtonCommand = data->Command;
}

} // namespace Duskmere
