#pragma once

#include "story/telling/commands/StoryCommand.h"

namespace Duskmere {

/// Puts a location's picture behind the stage.
class SetupLocationCommand final : public StoryCommand, public ISelfChecking {
public:
    static void Describe(TypeBuilder<SetupLocationCommand>& type);

    std::string GetSummary() const override { return _locationId.GetDescription(); }
    std::vector<std::string> GetReferencedVariables() const override { return {_locationId.Key()}; }
    void Check(AssetCheck& check) const override;
    LocationId Location() const { return LocationId(_locationId.Get(GetFlowchart())); }
    /// The asset of the location's picture, which the stage shows covering the screen.
    std::string PicturePath() const;

private:
    void OnEnter() override;

    StringData _locationId;
};

/// Shows an environment over the location, or with "Empty" takes it away.
class TransitionToSceneCommand final : public StoryCommand, public ISelfChecking {
public:
    static void Describe(TypeBuilder<TransitionToSceneCommand>& type);

    std::string GetSummary() const override { return _sceneName; }
    void Check(AssetCheck& check) const override;

private:
    void OnEnter() override;

    std::string _sceneName;
};

/// Plays an animation of the character who stands in the environment.
class TriggerFullScreenAnimationCommand final : public StoryCommand {
public:
    static void Describe(TypeBuilder<TriggerFullScreenAnimationCommand>& type);

    std::string GetSummary() const override { return _animation; }

private:
    void OnEnter() override;

    std::string _animation;
};

/// Stores a node from below the flowchart in a variable. When there is none, the variable keeps its value.
class GetSceneNodeByNameCommand final : public StoryCommand {
public:
    static void Describe(TypeBuilder<GetSceneNodeByNameCommand>& type);

    std::vector<std::string> GetReferencedVariables() const override { return {_outVariable, _sceneNodeName.Key()}; }

private:
    void OnEnter() override;

    std::string _outVariable;
    StringData _sceneNodeName;
};

} // namespace Duskmere
