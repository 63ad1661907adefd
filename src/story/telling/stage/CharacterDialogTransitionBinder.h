#pragma once

#include "databinding/binders/Binder.h"
#include "story/telling/stage/GenericTrigger.h"
#include "ui/Namespaces.h"

namespace Platform {
class Tweener;
}

namespace Duskmere {

/// Moves a character's view between the wings and the centre of the stage, and reports each arrival. It binds as soon
/// as it is created, so that a script can move a character in the frame that spawns it.
class CharacterDialogTransitionBinder final : public Component {
public:
    static void Describe(TypeBuilder<CharacterDialogTransitionBinder>& type);

private:
    void OnCreate() override;
    void OnDestroy() override;

    void SetTransitionTrigger(const std::shared_ptr<DialogModeCharacterTransitionTrigger>& trigger);
    void OnTransition(const CharacterTransitionType& type);
    void Walk(Vector3 from, Vector3 to);
    void JumpTo(Vector3 position);
    void ReportFinished();

    Vector3 _leftPosition{-3, 0, 0};
    Vector3 _centerPosition{0};
    Vector3 _rightPosition{3, 0, 0};
    float _transitionTime = 0.2F;
    std::string _transitionTriggerPath;
    std::string _onTransitionFinishedCallbackPath;
    Injected<Tweener> _tweener;

    BindingList _bindings;
    Handle<IDataContext> _dataContext;
    Subscription _transitions;
    std::shared_ptr<ICommand> _onTransitionFinishedCallback;
    bool _forceTeleportTransition = false;
};

} // namespace Duskmere
