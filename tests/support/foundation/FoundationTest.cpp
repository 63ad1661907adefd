/*
 * Sets up the foundation services for tests that have no backend. The constructor loads content,
 * binds fakes and real services, and resolves the handles that tests use. A login then hands out
 * Config and Player through the bus, and saved states end up in the recording saver, where
 * SavedState reads them back.
 */
#include "support/foundation/FoundationTest.h"

#include "backend/Content.h"
#include "foundation/eventbus/EventBus.h"
#include "foundation/framework/appinfo/EngineAppInfoService.h"
#include "foundation/framework/storage/PrefsPersistentStorage.h"
#include "foundation/game/console/GameConsoleService.h"
#include "foundation/game/saving/UserDataSerializationService.h"
#include "foundation/game/utils/DateProvider.h"
#include "support/platform/MemorySettingsStore.h"

namespace Duskmere::Testing {
namespace {

// Keeps a reference to the foundation and reads it at each login, so the foundation must still
// exist then.
class FakeLoginService final : public Object, public ILoginService {
public:
    explicit FakeLoginService(const FakeFoundation& foundation) : _foundation(foundation) {}

    // False until the first Login, which sets the player's id.
    bool LoggedIn() const override { return !_data.PlayerId.empty(); }
    const Json& LatestConfigData() const override { return *_data.ConfigData; }
    const Json& LatestPlayerData() const override { return *_data.PlayerData; }

    Task<> Login() override {
        // Each login takes fresh copies, so a test can edit Config or Player before it, and later
        // edits wait for the next login.
        _data = {.ConfigData = std::make_shared<Json>(_foundation.Config),
                 .PlayerData = std::make_shared<Json>(_foundation.Player),
                 .PlayerId = "test-player"};
        // The data is stored before it is dispatched, so a listener that asks this service sees
        // the new login.
        return _foundation.Bus->Dispatch(_data);
    }

private:
    const FakeFoundation& _foundation;
    LoginDataEvent _data;
};

} // namespace

Task<IUserStateSaver::RequestResult> RecordingUserStateSaver::QueueUserStateSave(std::string userState) {
    // The state is kept whether or not the saver is paused.
    States.push_back(std::move(userState));
    co_return RequestResult::Completed;
}

FakeFoundation::FakeFoundation(Container& services) {
    // Loaded once for the whole process; each foundation then gets its own copies to change.
    static const Backend::Content content = Backend::Content::Load("content");
    Config = content.Config;
    Player = content.NewPlayer;

    // Bound as instances, so the services write to the very objects that the test reads.
    services.BindInstance(Saver).As<IUserStateSaver>();
    services.BindInstance(Tracker).As<IEventTracker>();
    services.BindInstance(Device).As<IDevice>();
    services.BindInstance(std::make_shared<FakeLoginService>(*this)).As<ILoginService, ILoginDataProvider>();
    services.Bind<MemorySettingsStore>().As<ISettingsStore>();
    services.Bind<EventBus>().As<IEventBus>();
    services.Bind<PrefsPersistentStorage>().As<IPersistentStorage>();
    services.Bind<EngineAppInfoService>().As<IAppInfoService>();
    services.Bind<DateProvider>().As<IDateProvider>();
    services.Bind<GameConsoleService>().As<IGameConsoleService>();
    services.Bind<UserDataSerializationService>().As<IUserDataSerializationService, UserDataSerializationService>();

    // Resolved only once everything is bound, since the real services may need one another.
    Bus = services.Resolve<IEventBus>();
    Serialization = services.Resolve<IUserDataSerializationService>();
    Storage = services.Resolve<IPersistentStorage>();
    _login = services.Resolve<ILoginService>();
}

Json FakeFoundation::SavedState() {
    Serialization->ForceSerialization();
    // Only the newest state counts; if nothing was ever saved, the result is an empty object and
    // not null.
    return Saver->States.empty() ? Json::object() : ParseJson(Saver->States.back());
}

} // namespace Duskmere::Testing
