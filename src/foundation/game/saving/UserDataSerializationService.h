#pragma once

#include "foundation/eventbus/IEventBus.h"
#include "foundation/framework/appevents/AppEvents.h"
#include "foundation/framework/userstate/IUserStateSaver.h"
#include "foundation/game/saving/IUserDataSerializationService.h"
#include "platform/container/Roles.h"
#include "platform/core/OrderedMap.h"
#include "platform/tasks/CancellationScope.h"

namespace Duskmere {

/// Collects the player's state on the main thread, where no feature is in the middle of a change, and queues it with
/// the saver: periodically, on demand, and once more when the app is closed.
class UserDataSerializationService final : public Object,
                                           public IUserDataSerializationService,
                                           public IDisposable,
                                           IEventListener<GameWillQuit> {
public:
    static constexpr int SERIALIZATION_DELAY_MILLISECONDS = 5000;
    /// How long closing the app waits for the last save.
    static constexpr std::chrono::seconds LastSaveTimeLimit{3};

    UserDataSerializationService(Handle<IUserStateSaver> userStateSaver, Handle<IEventBus> eventBus);

    void StartBackgroundSerializer() override;
    void ForceSerialization() override;
    void ResumeSerialization() override { _userStateSaver->Resume(); }
    void PauseSerialization() override { _userStateSaver->Pause(); }

    void ShutDown() { _backgroundLoop.CancelAll(); }
    void Dispose() override { ShutDown(); }

private:
    Subscription Register(const std::string& key, const IUserDataSerializer& serializer) override;
    void Unregister(const std::string& key) override { _serializers.Remove(key); }
    Task<> OnEvent(GameWillQuit event) override;

    Task<> SerializePeriodically();
    bool IsSavingActive() const;
    void SerializeData();
    std::string CollectData();

    Handle<IUserStateSaver> _userStateSaver;
    OrderedMap<std::string, const IUserDataSerializer*> _serializers;
    Json _serializedData = Json::object();
    CancellationScope _backgroundLoop;
    Subscription _quitting;
};

} // namespace Duskmere
