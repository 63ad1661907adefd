/*
 * Builds the popup's shard bindable from the screen data when the popup starts.
 */
#include "characters/icons/ShardsDescriptionPopupViewModel.h"

#include "platform/reflection/TypeBuilder.h"

namespace Duskmere {

void ShardsDescriptionPopupViewModel::Describe(TypeBuilder<ShardsDescriptionPopupViewModel>& type) {
    using Self = ShardsDescriptionPopupViewModel;
    type.Base<ViewModelBase>();
    type.Properties<&Self::Shard>();
    type.Inject<&Self::_charactersService>();
}

void ShardsDescriptionPopupViewModel::OnStart() {
    // The data brings only an id and a number: name and rarity come from the configuration, and an
    // amount of 5 becomes "5".
    const auto data = GetScreenData<ShardsDescriptionPopupViewModelData>();
    Shard = CharacterShardBindable::FromCharacterConfiguration(_charactersService->GetConfiguration(data->CharacterId),
                                                               std::to_string(data->Amount));
}

} // namespace Duskmere
