/*
 * Gives each test a container with the real HTTP client, credential store, login service and state
 * saver, and points them at a local HTTPS server. The code under test sends a request; the test
 * takes it from the server with Next and answers it, so both sides of an exchange are in its
 * hands. Time comes from the fixture's Clock, and a worker's interval passes when the test
 * advances it. The destructor disposes the container while the server and the profile folder still
 * exist.
 */
#pragma once

#include "foundation/eventbus/EventBus.h"
#include "foundation/framework/appinfo/EngineAppInfoService.h"
#include "foundation/framework/login/LoginService.h"
#include "foundation/framework/storage/PrefsPersistentStorage.h"
#include "foundation/framework/userstate/UserStateSaver.h"
#include "platform/net/HttpClient.h"
#include "support/foundation/FoundationTest.h"
#include "support/platform/MemorySettingsStore.h"
#include "support/platform/TestHttpsServer.h"

namespace Duskmere::Testing {

/// The real login and saver, talking to a server that the test plays by hand.
class SessionTest : public EngineTest {
protected:
    // The tick interval of 2 gives the saver the 2 s that the tests pass between syncs, so a
    // change here must go along with their PassInterval calls. T1 is the token expected on the
    // first sync after a login.
    static constexpr char GoodReply[] = R"({"token":"T1","common":{"user_state_tick_interval":2},)"
                                        R"("player":{"id":"P1","data":{"A":[1]}},"config":{"Misc":[]}})";

    // Without retries an error reply reaches the caller after one exchange, and a test need not
    // answer the same request again.
    struct WithoutRetries final : Object, IConnectionSettingsProvider {
        ConnectionSettings Settings{.MaxRetries = 0};
        const ConnectionSettings& GetConnectionSettings() const override { return Settings; }
    };

    SessionTest() {
        device->Known.DataFolder = profile.Path();
        const BackendEnvironmentURLs urls{.BackendServerName = server.Address()};
        Container& services = *context;
        services.BindInstance(std::make_shared<BackendEnvirontmentUrlsProvider>(urls))
            .As<IBackendEnvironmentUrlsProvider>();
        services.BindInstance(std::make_shared<HttpClient>(server.CertificateFile())).As<IHttpClient>();
        services.BindInstance(credentials).As<ICredentialStore>();
        services.BindInstance(device).As<IDevice>();
        services.BindInstance(tracker).As<IEventTracker>();
        services.Bind<WithoutRetries>().As<IConnectionSettingsProvider>();
        services.Bind<MemorySettingsStore>().As<ISettingsStore>();
        services.Bind<PrefsPersistentStorage>().As<IPersistentStorage>();
        services.Bind<EngineAppInfoService>().As<IAppInfoService>();
        services.Bind<EventBus>().As<IEventBus>();
        services.Bind<LoginService>().As<LoginService, IPlayerMetaInfoProvider>();
        services.Bind<UserStateSaver>().As<IUserStateSaver>();
        services.Build();
        bus = services.Resolve<IEventBus>();
        storage = services.Resolve<IPersistentStorage>();
        login = services.Resolve<LoginService>();
        saver = services.Resolve<IUserStateSaver>();
    }

    ~SessionTest() override { context->Dispose(); }

    /// Throws the login's failure, or gives its request.
    TestHttpsServer::Exchange LogIn(int status = 200, std::string_view reply = GoodReply) {
        // The login must be under way before its request can be taken, and the reply must be sent
        // before Await: this thread gives the reply, so awaiting first would block it.
        const Task<> attempt = login->Login();
        auto exchange = server.Next("/login");
        exchange.Reply(status, reply, "Reason");
        Await(attempt);
        return exchange;
    }

    /// Waits for a worker to begin its interval's wait, and lets that time pass.
    void PassInterval(std::chrono::milliseconds interval) {
        // The worker runs beside the test. Advancing the clock before it sleeps would pass time
        // that its wait does not count.
        while (Clock->SleeperCount() == 0) {
            std::this_thread::yield();
        }
        Clock->Advance(interval);
    }

    // Members are built in this order and destroyed in reverse: profile has to precede
    // credentials, which take its path.
    TestHttpsServer server;
    TemporaryFolder profile;
    std::shared_ptr<FakeDevice> device = std::make_shared<FakeDevice>();
    std::shared_ptr<RecordingEventTracker> tracker = std::make_shared<RecordingEventTracker>();
    std::shared_ptr<ICredentialStore> credentials = std::make_shared<EncryptedCredentialStore>(profile.Path(), nullptr);
    std::shared_ptr<Container> context = std::make_shared<Container>(Share(&Services()));
    Handle<IEventBus> bus;
    Handle<IPersistentStorage> storage;
    Handle<LoginService> login;
    Handle<IUserStateSaver> saver;
};

} // namespace Duskmere::Testing
