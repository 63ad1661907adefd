/*
 * Asks each registered serializer for its state, merges the results into one JSON object and
 * queues its text with the saver. The periodic loop, a forced save and the quit event all go
 * through `SerializeData`. The loop and the quit event first check that saving is active, while a
 * forced save does not.
 */
#include "foundation/game/saving/UserDataSerializationService.h"

#include "platform/core/Log.h"
#include "platform/tasks/Waits.h"

namespace Duskmere {

UserDataSerializationService::UserDataSerializationService(Handle<IUserStateSaver> userStateSaver,
                                                           Handle<IEventBus> eventBus)
    : _userStateSaver(std::move(userStateSaver)), _quitting(eventBus->Subscribe<GameWillQuit>(this)) {}

void UserDataSerializationService::StartBackgroundSerializer() {
    // Cancels an earlier loop, so that a second start does not leave two running.
    ShutDown();
    _backgroundLoop.Run(SerializePeriodically());
}

void UserDataSerializationService::ForceSerialization() {
    SerializeData();
    _userStateSaver->Flush();
}

Subscription UserDataSerializationService::Register(const std::string& key, const IUserDataSerializer& serializer) {
    _serializers.Set(key, &serializer);
    return Subscription([self = Handle(this), key, registered = &serializer] {
        // After a restart, a serializer that lingered must not take its successor with it.
        if (self && self->_serializers.Contains(key) && self->_serializers.At(key) == registered) {
            self->Unregister(key);
        }
    });
}

Task<> UserDataSerializationService::OnEvent(GameWillQuit) {
    // A failing serializer is only logged, so the wait below still happens. That wait also covers
    // saves queued earlier, even when saving is now paused.
    if (IsSavingActive()) {
        LogFailures([this] { ForceSerialization(); });
    }
    if (!_userStateSaver->WaitUntilIdle(LastSaveTimeLimit)) {
        Log::Warning("The backend did not confirm the last save in time");
    }
    return {};
}

Task<> UserDataSerializationService::SerializePeriodically() {
    while (true) {
        // The delay comes first, so the first periodic save follows five seconds after the start.
        co_await RealTimeDelay(std::chrono::milliseconds(SERIALIZATION_DELAY_MILLISECONDS));
        if (IsSavingActive()) {
            // An exception that escaped here would end the loop and all later periodic saves.
            LogFailures([this] { SerializeData(); });
        }
    }
}

bool UserDataSerializationService::IsSavingActive() const {
    return _userStateSaver->Running() && !_userStateSaver->Paused();
}

void UserDataSerializationService::SerializeData() {
    if (_serializers.empty()) {
        Log::Info("No serializers found. Skipping UserData serialization.");
        return;
    }
    _userStateSaver->QueueUserStateSave(CollectData()).Forget();
}

std::string UserDataSerializationService::CollectData() {
    // The object is kept between rounds and only overwritten key by key, so the last state of an
    // unregistered serializer stays in it.
    for (const auto& [key, serializer] : _serializers) {
        _serializedData[key] = serializer->Serialize();
    }
    return WriteJson(_serializedData);
}

} // namespace Duskmere
