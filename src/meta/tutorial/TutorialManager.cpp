/*
 * Plays tutorials by id and remembers which ones were completed. RunTutorial checks the record,
 * starts Play and hands the run to a scope, through which a game restart cancels it. Play finds
 * the configuration, puts an overlay under a canvas, runs the Tutorial on it and records the id at
 * the end. The record is filled from the saved state that arrives with a login.
 */
#include "meta/tutorial/TutorialManager.h"

#include "platform/core/Log.h"
#include "ui/loading/RequireComponent.h"

namespace Tolvane::Weyrholt::Client {

void TutorialManagerConfig::Describe(TypeBuilder<TutorialManagerConfig>& type) {
    type.Base<Asset>();
    type.Content<&TutorialManagerConfig::_tutorials>();
}

bool TutorialManagerUserData::HasCompletedTutorial(const std::string& tutorialId) const {
    return std::ranges::count(_completedTutorials, tutorialId) > 0;
}

bool TutorialManagerUserData::AddCompletedTutorial(const std::string& tutorialId) {
    if (HasCompletedTutorial(tutorialId)) {
        return false;
    }
    _completedTutorials.push_back(tutorialId);
    return true;
}

bool TutorialManagerUserData::RemoveCompletedTutorial(const std::string& tutorialId) {
    // AddCompletedTutorial keeps the ids unique, so at most one entry goes.
    return std::erase(_completedTutorials, tutorialId) > 0;
}

Json TutorialManagerUserData::Serialize() const {
    // Becomes an array of ids in the order in which they were added, a form that Deserialize reads
    // back.
    return _completedTutorials;
}

void TutorialManagerUserData::Deserialize(const Json& saved) {
    // The ids are the container's values, whatever kind of container the backend sent.
    _completedTutorials.clear();
    if (saved.is_structured()) {
        for (const Json& tutorialId : saved) {
            // Adding through the check drops duplicates: a saved ["a", "b", "a"] leaves "a" and
            // "b".
            AddCompletedTutorial(TextOf(tutorialId));
        }
    }
}

Task<> TutorialManagerUserData::OnEvent(LoginDataEvent event) {
    event.ReadSavedState(SaveKey, [this](const Json& saved) { Deserialize(saved); });
    return {};
}

TutorialManager::TutorialManager(std::shared_ptr<const ITutorialManagerConfig> config,
                                 std::shared_ptr<const Template> overlayLayerTemplate,
                                 Handle<IUIElementsTutorialRegistry> uiRegistry, Handle<IEventTracker> eventTracker,
                                 Handle<IEventBus> eventBus, Handle<Instantiator> instantiator,
                                 Handle<SceneManager> scenes, Handle<TypeRegistry> types)
    : _config(std::move(config)), _userData(std::make_shared<TutorialManagerUserData>(*eventBus)),
      _overlayLayerTemplate(std::move(overlayLayerTemplate)), _uiRegistry(std::move(uiRegistry)),
      _eventTracker(std::move(eventTracker)), _eventBus(std::move(eventBus)), _instantiator(std::move(instantiator)),
      _scenes(std::move(scenes)), _utils(*types), _restarts(_eventBus->Subscribe<GameWillRestart>(this)) {}

Task<> TutorialManager::RunTutorial(std::string tutorialId, bool skipIfCompleted, Handle<Canvas> tutorialCanvas) {
    if (skipIfCompleted && _userData->HasCompletedTutorial(tutorialId)) {
        return {};
    }
    const Task<> run = Play(std::move(tutorialId), std::move(tutorialCanvas));
    // The scope gets the same run that the caller receives, so a cancellation reaches whoever
    // awaits it.
    _runs.Run(run);
    return run;
}

Task<> TutorialManager::OnEvent(GameWillRestart) {
    _runs.CancelAll();
    return {};
}

// Takes its arguments by value, since a coroutine can resume after the caller's own are gone. An
// unknown id or a missing canvas fails before an overlay is made.
Task<> TutorialManager::Play(std::string tutorialId, Handle<Canvas> tutorialCanvas) {
    const TutorialConfig& config = FindTutorial(tutorialId);
    const Handle<Node> overlay = &_instantiator->Instantiate(*_overlayLayerTemplate, &OverlayParent(tutorialCanvas));
    // Locals are destroyed in reverse order, so the tutorial is disposed first and its overlay
    // goes afterwards. Both clean-ups run from destructors, which must not let an exception out;
    // their failures are therefore logged. This one is set up before RequireComponent, so an
    // overlay that lacks the component is removed too.
    const Subscription overlayRemoval([overlay] {
        if (overlay) {
            LogFailures([&] { overlay->Destroy(); });
        }
    });

    const TutorialStage stage{&Duskmere::RequireComponent<TutorialOverlayLayer>(*overlay), _eventBus, _uiRegistry};
    const auto tutorial = std::make_shared<Tutorial>(config, _utils, stage, _eventTracker);
    const Subscription disposal([tutorial] { LogFailures([&] { tutorial->Dispose(); }); });

    co_await tutorial->Run();
    // A run that fails or is cancelled does not get here and so is not recorded as completed.
    _userData->AddCompletedTutorial(tutorialId);
}

const TutorialConfig& TutorialManager::FindTutorial(const std::string& tutorialId) const {
    // If several tutorials share an id, the first in the catalogue is used.
    const auto found = std::ranges::find(_config->Tutorials(), tutorialId, &TutorialConfig::Id);
    if (found == _config->Tutorials().end()) {
        throw ArgumentError("No tutorial with id \"" + tutorialId + "\" was found");
    }
    return **found;
}

Node& TutorialManager::OverlayParent(const Handle<Canvas>& tutorialCanvas) const {
    if (tutorialCanvas) {
        return tutorialCanvas->GetNode();
    }
    // The loaded scenes are consulted only when the caller gave no canvas.
    if (const auto canvas = TutorialCanvas::Instance(*_scenes)) {
        return canvas->GetNode();
    }
    throw InvalidOperationError("No loaded scene has a TutorialCanvas");
}

} // namespace Tolvane::Weyrholt::Client
