/*
 * Adds a guide character to the tutorial popup. ShowPopup with a pose first shows the inherited
 * popup and then passes the pose to the popup controller, which shows or hides the guide and sets
 * the animation trigger named after the pose. The triggers are kept by name in the guide's
 * dictionary.
 */
#include "meta/tutorial/overlay/GuideOverlay.h"

#include "platform/reflection/TypeBuilder.h"
#include "ui/pool/SceneNodeUtils.h"

namespace Duskmere {

void TutorialCharacterBindable::Describe(TypeBuilder<TutorialCharacterBindable>& type) {
    type.Base<BindableSceneBehaviour>();
    type.Properties<&TutorialCharacterBindable::AnimatorTriggers>();
}

void TutorialCharacterBindable::TriggerAnimation(const std::string& animationName) {
    // A trigger is created the first time its name is used and must be in the dictionary before At
    // looks it up; later calls reuse it.
    if (!AnimatorTriggers->ContainsKey(animationName)) {
        AnimatorTriggers->Add(animationName, std::make_shared<AnimatorTrigger>());
    }
    AnimatorTriggers->At(animationName)->SetTrigger();
}

void DMTutorialInfoPopupController::Describe(TypeBuilder<DMTutorialInfoPopupController>& type) {
    type.Base<TutorialInfoPopupController>();
    type.Fields<&DMTutorialInfoPopupController::_characterBindable>();
}

void DMTutorialInfoPopupController::OnCreate() {
    Node& character = _characterBindable->GetNode();
    // The guide stays hidden until SetExpression gets a pose other than none.
    character.SetActive(false);
    SceneNodeUtils::SetLayerToAll(character, "Tutorial");
}

void DMTutorialInfoPopupController::SetExpression(CharacterPose expression) {
    // Hides the guide for none, yet the trigger of that name is still set afterwards.
    _characterBindable->GetNode().SetActive(expression != CharacterPose::none);
    _characterBindable->TriggerAnimation(NameOf(expression));
}

void DMTutorialOverlayLayer::Describe(TypeBuilder<DMTutorialOverlayLayer>& type) {
    type.Base<TutorialOverlayLayer>();
    type.Fields<&DMTutorialOverlayLayer::_dmPopupController>();
}

void DMTutorialOverlayLayer::ShowPopup(std::string text, bool showButton, CharacterPose expression,
                                       VerticalPositioning vertical, HorizontalPositioning horizontal) {
    // With no pose among the arguments, this picks the inherited overload and does not call
    // itself.
    ShowPopup(std::move(text), showButton, vertical, horizontal);
    _dmPopupController->SetExpression(expression);
}

} // namespace Duskmere
