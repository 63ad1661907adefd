/*
 * Records the player's acceptance in the user data and opens the legal pages. It does not close
 * the view: GameService waits for the acceptance and pops it.
 */
#include "hub/terms/GDPRViewModel.h"

#include "foundation/game/saving/IGameUserDataService.h"
#include "platform/reflection/TypeBuilder.h"

namespace Duskmere {

void GDPRViewModel::Describe(TypeBuilder<GDPRViewModel>& type) {
    using Self = GDPRViewModel;
    type.Base<ViewModelBase>();
    type.Fields<&Self::_termsHost>();
    type.Properties<&Self::AcceptAndPlayClicked, &Self::TermsClicked, &Self::PolicyClicked>();
    type.Inject<&Self::_gameUserDataService, &Self::_device>();
}

void GDPRViewModel::Accept() {
    _gameUserDataService->TermsAndServicesWereAccepted();
}

void GDPRViewModel::OpenPage(const std::string& path) {
    // No slash is put after the host, so the path must begin with one.
    _device->OpenUrl("https://" + _termsHost + path);
}

} // namespace Duskmere
