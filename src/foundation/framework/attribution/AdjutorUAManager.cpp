/*
 * Connects the game to the attribution SDK. Creation only subscribes to logins; the SDK is started
 * by a separate call to `Initialize`.
 */
#include "foundation/framework/attribution/AdjutorUAManager.h"

#include "platform/reflection/TypeBuilder.h"

namespace Tolvane::Weyrholt::Client {

void AdjutorSettings::Describe(TypeBuilder<AdjutorSettings>& type) {
    type.Fields<&AdjutorSettings::AppId, &AdjutorSettings::DevKey>();
}

void AdjutorUAManager::Describe(TypeBuilder<AdjutorUAManager>& type) {
    type.Base<Component>();
    type.Inject<&AdjutorUAManager::_eventBus, &AdjutorUAManager::_sdk>();
}

void AdjutorUAManager::Initialize() {
    // Hands over this object as the receiver of conversion results before the SDK starts.
    _sdk->Initialize(_settings.DevKey, _settings.AppId, this);
    _sdk->Start();
}

void AdjutorUAManager::OnCreate() {
    Hold(_eventBus->Subscribe<LoginDataEvent>(this));
}

Task<> AdjutorUAManager::OnEvent(LoginDataEvent event) {
    // Runs at each login, so a change of player replaces the id given before.
    _sdk->SetCustomerUserId(event.PlayerId);
    return {};
}

} // namespace Tolvane::Weyrholt::Client
