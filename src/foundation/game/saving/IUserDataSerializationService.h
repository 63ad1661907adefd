#pragma once

#include "foundation/Namespaces.h"
#include "platform/core/Subscription.h"
#include "platform/json/Json.h"

namespace Duskmere {

/// A feature's saved state. Its class also names its key: `static constexpr char SaveKey[] = "CalendarUserData";`.
class IUserDataSerializer {
public:
    virtual ~IUserDataSerializer() = default;

    /// An object or an array. It is called on the main thread, so it needs no lock.
    virtual Json Serialize() const = 0;
};

/// Gathers the saved states of all features into the player's state, and has that saved. For the main thread.
class IUserDataSerializationService {
public:
    virtual ~IUserDataSerializationService() = default;

    /// From now on the state is saved every few seconds, except while paused.
    virtual void StartBackgroundSerializer() = 0;
    /// Saves now, even while paused.
    virtual void ForceSerialization() = 0;
    /// Throws `InvalidOperationError` when saving is not running.
    virtual void ResumeSerialization() = 0;
    virtual void PauseSerialization() = 0;

    /// Replaces an earlier serializer of that key. Keep the token in the serializer: it unregisters it when it goes.
    template <class T>
    Subscription RegisterUserDataSerializer(const T* serializer) {
        return Register(T::SaveKey, *serializer);
    }

    /// Removes whichever serializer has that key. What it last gave is still sent with every later state.
    template <class T>
    void UnregisterUserDataSerializer(const T*) {
        Unregister(T::SaveKey);
    }

private:
    virtual Subscription Register(const std::string& key, const IUserDataSerializer& serializer) = 0;
    virtual void Unregister(const std::string& key) = 0;
};

} // namespace Duskmere
