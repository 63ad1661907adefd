/*
 * Declares the tutorial manager together with its catalogue and its record of completed tutorials.
 * A request enters through RunTutorial and is carried out by Play, which reads the catalogue and
 * writes the record. Two events act on this state from outside: a login replaces the record, and a
 * game restart cancels the runs held in _runs.
 */
#pragma once

#include "foundation/framework/appevents/AppEvents.h"
#include "foundation/framework/installers/TLInstaller.h"
#include "foundation/framework/login/LoginDataEvent.h"
#include "meta/tutorial/ITutorialManager.h"
#include "meta/tutorial/Tutorial.h"
#include "platform/scene/Instantiator.h"
#include "platform/tasks/CancellationScope.h"

namespace Tolvane::Weyrholt::Client {

// What the manager needs of a catalogue: the list in which it searches by id.
class ITutorialManagerConfig {
public:
    virtual ~ITutorialManagerConfig() = default;

    virtual const std::vector<std::shared_ptr<TutorialConfig>>& Tutorials() const = 0;
};

/// The catalogue of tutorials.
class TutorialManagerConfig final : public Asset, public ITutorialManagerConfig {
public:
    static void Describe(TypeBuilder<TutorialManagerConfig>& type);

    const std::vector<std::shared_ptr<TutorialConfig>>& Tutorials() const override { return _tutorials; }

private:
    std::vector<std::shared_ptr<TutorialConfig>> _tutorials;
};

/// The ids of the completed tutorials, which every login replaces.
class TutorialManagerUserData final : public Object,
                                      public ITutorialManagerUserData,
                                      public IDisposable,
                                      IEventListener<LoginDataEvent> {
public:
    // Names the record within the login's saved state; after a change of this key, saves made
    // under the old one would no longer be read.
    static constexpr char SaveKey[] = "TutorialManagerUserData";

    explicit TutorialManagerUserData(IEventBus& eventBus) : _login(eventBus.Subscribe<LoginDataEvent>(this)) {}

    bool HasCompletedTutorial(const std::string& tutorialId) const override;
    bool AddCompletedTutorial(const std::string& tutorialId) override;
    bool RemoveCompletedTutorial(const std::string& tutorialId) override;

    Json Serialize() const;
    /// Each value of an array or an object is an id, read as text; anything else holds none.
    void Deserialize(const Json& saved);
    // The ids stay, but later logins no longer replace them.
    void Dispose() override { _login.Reset(); }

private:
    Task<> OnEvent(LoginDataEvent event) override;

    // Holds no id twice, because both a completion and a load go through AddCompletedTutorial.
    std::vector<std::string> _completedTutorials;
    // Initialised after the list, so a login finds the list already constructed.
    Subscription _login;
};

/// Gives each run an overlay of its own, which goes however the run ends, and records the runs that reach their end.
class TutorialManager final : public Object, public ITutorialManager, IEventListener<GameWillRestart> {
public:
    TutorialManager(std::shared_ptr<const ITutorialManagerConfig> config,
                    std::shared_ptr<const Template> overlayLayerTemplate,
                    Handle<IUIElementsTutorialRegistry> uiRegistry, Handle<IEventTracker> eventTracker,
                    Handle<IEventBus> eventBus, Handle<Instantiator> instantiator, Handle<SceneManager> scenes,
                    Handle<TypeRegistry> types);

    Task<> RunTutorial(std::string tutorialId, bool skipIfCompleted, Handle<Canvas> tutorialCanvas) override;
    // The reference is to an object that the manager holds, so do not count on it after the
    // manager is gone.
    ITutorialManagerUserData& GetUserData() override { return *_userData; }

private:
    Task<> OnEvent(GameWillRestart event) override;
    Task<> Play(std::string tutorialId, Handle<Canvas> tutorialCanvas);
    const TutorialConfig& FindTutorial(const std::string& tutorialId) const;
    Node& OverlayParent(const Handle<Canvas>& tutorialCanvas) const;

    std::shared_ptr<const ITutorialManagerConfig> _config;
    // Must stay above _eventBus: the constructor reads its eventBus argument for this member and
    // moves from it for that one.
    std::shared_ptr<TutorialManagerUserData> _userData;
    std::shared_ptr<const Template> _overlayLayerTemplate;
    Handle<IUIElementsTutorialRegistry> _uiRegistry;
    Handle<IEventTracker> _eventTracker;
    Handle<IEventBus> _eventBus;
    Handle<Instantiator> _instantiator;
    Handle<SceneManager> _scenes;
    // Filled once in the constructor, so step classes that enter the type registry later are not
    // found.
    TutorialUtils _utils;
    // Must stay below the members that Play uses between its awaits, so that it is destroyed
    // before them.
    CancellationScope _runs;
    // Destroyed first, which ends the subscription while _runs still exists for the handler to
    // use.
    Subscription _restarts;
};

} // namespace Tolvane::Weyrholt::Client
