#pragma once

#include "foundation/eventbus/IEventBus.h"
#include "foundation/framework/login/ILoginService.h"
#include "foundation/framework/login/LoginDataEvent.h"
#include "foundation/framework/storage/IPersistentStorage.h"
#include "foundation/framework/userstate/EmptyUserStateSaver.h"
#include "foundation/game/saving/IUserDataSerializationService.h"
#include "support/foundation/EventRecorder.h"
#include "support/foundation/RecordingEventTracker.h"
#include "support/platform/EngineTest.h"
#include "support/platform/FakeDevice.h"

namespace Duskmere::Testing {

using namespace Platform::Testing;

/// Keeps the states that would have gone to the backend.
class RecordingUserStateSaver final : public EmptyUserStateSaver {
public:
    std::vector<std::string> States;

    bool Paused() const override { return _paused; }
    void Pause() override { _paused = true; }
    void Resume() override { _paused = false; }
    Task<RequestResult> QueueUserStateSave(std::string userState) override;

private:
    bool _paused = false;
};

/// Binds the foundation without a backend: the real event bus, state collection, storage, app facts, date and console,
/// over a saver, tracker, device and login that only record or replay. Any fixture can take it as a second base.
class FakeFoundation {
public:
    explicit FakeFoundation(Container& services);

    /// What the login hands out. They start as the game's content and its new player.
    Json Config;
    Json Player;

    std::shared_ptr<RecordingUserStateSaver> Saver = std::make_shared<RecordingUserStateSaver>();
    std::shared_ptr<RecordingEventTracker> Tracker = std::make_shared<RecordingEventTracker>();
    std::shared_ptr<FakeDevice> Device = std::make_shared<FakeDevice>();
    Handle<IEventBus> Bus;
    Handle<IUserDataSerializationService> Serialization;
    Handle<IPersistentStorage> Storage;

    /// Dispatches `LoginDataEvent`, and throws a listener's failure.
    void LogIn() { _login->Login().Result(); }

    /// Forces a save, and gives the whole state or the compact text of one entry.
    Json SavedState();
    std::string SavedText(std::string_view key) { return WriteJson(MemberOf(SavedState(), key)); }

private:
    Handle<ILoginService> _login;
};

class FoundationTest : public EngineTest, public FakeFoundation {
protected:
    FoundationTest() : FakeFoundation(Services()) {}
};

} // namespace Duskmere::Testing
