/*
 * Restores the acceptance flag at login and hands it over for saving. The constructor registers
 * for both, and `Dispose` ends both.
 */
#include "foundation/game/saving/GameUserDataService.h"

namespace Duskmere {

GameUserDataService::GameUserDataService(Handle<IUserDataSerializationService> serialization,
                                         Handle<IEventBus> eventBus)
    : _saving(serialization->RegisterUserDataSerializer(this)), _login(eventBus->Subscribe<LoginDataEvent>(this)) {}

Task<> GameUserDataService::OnEvent(LoginDataEvent event) {
    // Only the first login event is handled; a later one cannot overwrite the flag.
    _login.Reset();
    event.ReadSavedState(SaveKey, [this](const Json& saved) { Deserialize(saved); });
    return {};
}

Json GameUserDataService::Serialize() const {
    return ToJsonArray(_accepted);
}

void GameUserDataService::Deserialize(const Json& saved) {
    // Null leaves the flag as it is.
    if (!saved.is_null()) {
        _accepted = FromJson<bool>(ElementOf(saved, 0));
    }
}

void GameUserDataService::Dispose() {
    _saving.Reset();
    _login.Reset();
}

} // namespace Duskmere
