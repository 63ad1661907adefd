/*
 * Changes what is seen behind and around the characters, and looks up scene nodes for scripts. The
 * location, environment and animation commands pass their values to the view model and continue
 * without waiting for the result. Two of them can also check their assets ahead of play, by
 * loading what their settings name. The node lookup works on the flowchart's own node tree and
 * leaves its result in a variable.
 */
#include "story/telling/commands/SceneCommands.h"

#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Template.h"
#include "platform/render/sprites/Sprite.h"
#include "world/environments/IEnvironmentService.h"

namespace Duskmere {

namespace {

/// A child comes before a deeper node, and an earlier child's descendants before a later one's.
Handle<Node> FindBelow(const Node& node, const std::string& name) {
    Handle<Node> found = node.Find(name);
    // The loop stops at the first hit. A node without children returns the empty handle, which
    // ends the recursion.
    for (int index = 0; !found && index < node.ChildCount(); ++index) {
        found = FindBelow(node.Child(index), name);
    }
    return found;
}

} // namespace

void SetupLocationCommand::Describe(TypeBuilder<SetupLocationCommand>& type) {
    type.Base<StoryCommand>();
    Present(type, "SetupLocation", {"Scene", "Setup Location", "Sets up the Location", Rgb(235, 130, 130)});
    type.Fields<&SetupLocationCommand::_locationId>();
}

void SetupLocationCommand::Check(AssetCheck& check) const {
    // The loaded sprite is not kept; loading it is the whole check.
    check.Assets().Load<Sprite>(PicturePath());
}

std::string SetupLocationCommand::PicturePath() const {
    // The id "Park" gives "Images/Backgrounds/Locations/Park". It is read through the flowchart,
    // so the path depends on the value held there at the time of the call.
    return "Images/Backgrounds/Locations/" + _locationId.Get(GetFlowchart());
}

void SetupLocationCommand::OnEnter() {
    ViewModel().SetupLocation(Location());
    Continue();
}

void TransitionToSceneCommand::Describe(TypeBuilder<TransitionToSceneCommand>& type) {
    type.Base<StoryCommand>();
    Present(type, "TransitionToScene",
            {"Scene", "Transition To Scene", "Transitions to a different environment", Rgb(250, 150, 150)});
    type.Fields<&TransitionToSceneCommand::_sceneName>();
}

void TransitionToSceneCommand::Check(AssetCheck& check) const {
    // The empty environment stands for taking the current one away, so it has no template to load.
    if (_sceneName != EmptyEnvironmentName) {
        // The name is used for both the folder and the template: "Cafe" gives
        // "Environments/Narrative/Cafe/Cafe".
        check.Assets().Load<Template>(Format("Environments/Narrative/{0}/{0}", _sceneName));
    }
}

void TransitionToSceneCommand::OnEnter() {
    // Trimming serves only this test, so a name of nothing but spaces is refused, while any other
    // is passed on with its spaces. The exception leaves before the view model is called, and the
    // block is not continued from here.
    if (Trim(_sceneName).empty()) {
        throw ArgumentError("Invalid scene name");
    }
    ViewModel().TransitionToScene(_sceneName);
    Continue();
}

void TriggerFullScreenAnimationCommand::Describe(TypeBuilder<TriggerFullScreenAnimationCommand>& type) {
    type.Base<StoryCommand>();
    Present(type, "TriggerFullScreenAnimation",
            {"Animation", "Trigger Full Screen Animation", "Triggers a full screen animation", Rgb(100, 150, 255)});
    type.Fields<&TriggerFullScreenAnimationCommand::_animation>();
}

void TriggerFullScreenAnimationCommand::OnEnter() {
    // A blank name is refused before the view model is asked to play anything.
    if (Trim(_animation).empty()) {
        throw ArgumentError("Invalid animation name");
    }
    ViewModel().TriggerFullScreenAnimation(_animation);
    Continue();
}

void GetSceneNodeByNameCommand::Describe(TypeBuilder<GetSceneNodeByNameCommand>& type) {
    using Self = GetSceneNodeByNameCommand;
    type.Base<StoryCommand>();
    Present(type, "GetSceneNodeByName", {"Scene", "Get Scene Node By Name", "Gets a scene node by its name"});
    type.Fields<&Self::_outVariable, &Self::_sceneNodeName>();
}

void GetSceneNodeByNameCommand::OnEnter() {
    const Flowchart& flowchart = GetFlowchart();
    // The name is read on each entry, so a script can change it between two runs of the command.
    if (const Handle<Node> found = FindBelow(flowchart.GetNode(), _sceneNodeName.Get(flowchart))) {
        flowchart.GetVariable<SceneNodeVariable>(_outVariable).Set(found);
    }
    Continue();
}

} // namespace Duskmere
