#pragma once

#include "app/installers/GameServiceInstaller.h"
#include "app/installers/TutorialManagerInstaller.h"
#include "characters/inventory/IInventoryService.h"
#include "meta/tutorial/triggers/TutorialTriggersConfig.h"
#include "support/foundation/EventRecorder.h"
#include "support/foundation/FoundationTest.h"
#include "ui/hubqueue/MainHubInitialSetters.h"
#include "ui/messages/IGenericMessagePopupQueue.h"
#include "world/actions/ISimActionScenes.h"
#include "world/actions/ISimActionService.h"
#include "world/actions/SimActionData.h"
#include "world/actions/SimActionEvents.h"
#include "world/actions/SimActionQueuerService.h"
#include "world/calendar/CalendarEvents.h"
#include "world/calendar/ICalendarService.h"

namespace Duskmere {

/// Stands in for the story scene: a story "plays" until the test ends it.
class UnseenStories final : public Object, public ISimActionScenes {
public:
    bool CanLoadScript(const std::string&) override { return HasScripts; }

    Task<> LoadStoryScene(Handle<const MissionData>, Handle<const SimActionData>,
                          std::function<void(bool aborted)> onPlayEnd) override {
        End = std::move(onPlayEnd);
        return {};
    }

    Task<> LoadGameScene() override {
        ++ReturnsToTheHub;
        return {};
    }

    void PrefetchOpening(Handle<const MissionData>, Handle<const SimActionData>) override {}

    // Call with true for an aborted story and false for one played to its end. Each loaded story
    // replaces it; before the first it is empty, and calling it throws std::bad_function_call.
    std::function<void(bool aborted)> End;
    // Counts aborted and finished stories alike and is not reset by a login.
    int ReturnsToTheHub = 0;
    bool HasScripts = true;
};

/// Stands in for the message popup: it notes each title, and closes nothing.
class UnseenMessages final : public Object, public IGenericMessagePopupQueue {
public:
    void PushMessage(std::string title, std::string, std::function<void()>) override { Titles.push_back(title); }
    void PushFinalMessage(std::string title, std::string, std::function<void()>) override { Titles.push_back(title); }
    // Drops the callback, so work that waits for the messages to close does not run in these
    // tests.
    void AfterMessages(std::function<void()>) override {}

    std::vector<std::string> Titles;
};

/// The game's rules as the game wires them, on its own content, without screens.
class RulesTest : public Testing::FoundationTest {
protected:
    // What is bound here outlives a session, and it must all be in place before Build.
    RulesTest() {
        Services().Bind<SimActionQueuerService>().As<ISimActionQueuerService>();
        Services().Bind<MainHubInitialViewSetter>();
        Services().Bind<TutorialTriggersConfig>();
        TutorialManagerInstaller().Install(Services());
        Services().Build();
    }

    void StartSession() {
        _session = std::make_shared<Container>(Share(&Services()));
        GameServiceInstaller().InstallBindings(*_session);
        _session->BindInstance(Stories).As<ISimActionScenes>();
        _session->BindInstance(Messages).As<IGenericMessagePopupQueue>();
        _session->Build();
        LogIn();
    }

    /// Saves, throws every service away, and logs in from the saved state, after `edit` has changed it.
    void LogInAgain(const std::function<void(Json& saved)>& edit = nullptr) {
        // Must come first: the state is gathered from the services that Dispose is about to end.
        // Player is what the next login reads.
        Player = SavedState();
        if (edit) {
            edit(Player);
        }
        _session->Dispose();
        StartSession();
    }

    template <class Service>
    Service& Get() {
        // The reference belongs to the current session and must not be kept across LogInAgain.
        return *_session->Resolve<Service>();
    }

    Handle<const SimActionData> Action(std::string_view name) { return Get<ISimActionService>().GetActionData(name); }
    int Held(std::string resource) { return Get<IInventoryService>().GetResourceAmount(ResourceId(resource)); }
    std::string Now() {
        return Format("{0} {1}", Get<ICalendarService>().GetDayOfTheWeek(), Get<ICalendarService>().GetTimeOfDay());
    }

    // Returns with the story still playing. Result() makes a failed start surface here, before the
    // started event is dispatched.
    void Begin(std::string_view name) {
        Get<ISimActionService>()
            .PlaySimAction(Action(name)->ActionId, std::nullopt, ISimActionService::OwnEnergyCost, nullptr)
            .Result();
        Bus->DispatchSync(SimActionStartedEvent{.SimActionData = Action(name)});
    }

    void Complete(std::string_view name) {
        Begin(name);
        Stories->End(false);
    }

    void WaitUntilItIs(std::string_view moment) {
        // Returns at once if the moment is already there. The text must match the form of Now()
        // exactly, as in "SAT Night", or the loop does not end.
        while (Now() != moment) {
            Bus->DispatchSync(RequestTimeOfDayAdvanceEvent{});
        }
    }

    // Passes the whole span in one step with a single tick, so services must catch up on several
    // intervals at once. Zero seconds gives a tick alone.
    void LetTimePass(std::chrono::seconds time) {
        Clock->Advance(time);
        _session->Tick();
    }

    std::shared_ptr<UnseenStories> Stories = std::make_shared<UnseenStories>();
    std::shared_ptr<UnseenMessages> Messages = std::make_shared<UnseenMessages>();

private:
    std::shared_ptr<Container> _session;
};

} // namespace Duskmere
