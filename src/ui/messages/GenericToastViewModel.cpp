/*
 * Copies the toast's screen data into its bound properties at the start, so the toast has to be
 * pushed with a GenericToastViewModelData.
 */
#include "ui/messages/GenericToastViewModel.h"

#include "platform/reflection/TypeBuilder.h"

namespace Duskmere {

void GenericToastViewModel::Describe(TypeBuilder<GenericToastViewModel>& type) {
    using Self = GenericToastViewModel;
    type.Base<ViewModelBase>();
    type.Properties<&Self::Title, &Self::Description, &Self::ButtonCommand, &Self::HasButton>();
}

void GenericToastViewModel::OnStart() {
    const auto data = GetScreenData<GenericToastViewModelData>();
    Title = data->Title;
    Description = data->Description;
    ButtonCommand = data->Command;
    // False for data built without a command, since that argument defaults to null.
    HasButton = data->Command != nullptr;
}

} // namespace Duskmere
