#pragma once

#include "databinding/Bindables.h"
#include "meta/tutorial/overlay/TutorialOverlayLayer.h"
#include "story/telling/stage/CharacterPose.h"
#include "ui/Namespaces.h"

namespace Duskmere {

/// The guide who stands beside the info popup.
class TutorialCharacterBindable final : public BindableSceneBehaviour {
public:
    DictionaryProperty<std::string, std::shared_ptr<AnimatorTrigger>> AnimatorTriggers{this, "AnimatorTriggers"};

    static void Describe(TypeBuilder<TutorialCharacterBindable>& type);

    void TriggerAnimation(const std::string& animationName);
};

/// The info popup with the guide, who shows only while she has a pose.
class DMTutorialInfoPopupController final : public TutorialInfoPopupController {
public:
    static void Describe(TypeBuilder<DMTutorialInfoPopupController>& type);

    void SetExpression(CharacterPose expression);

private:
    void OnCreate() override;

    Handle<TutorialCharacterBindable> _characterBindable;
};

/// The game's overlay, whose messages the guide can speak.
class DMTutorialOverlayLayer final : public TutorialOverlayLayer {
public:
    static void Describe(TypeBuilder<DMTutorialOverlayLayer>& type);

    using TutorialOverlayLayer::ShowPopup;
    void ShowPopup(std::string text, bool showButton, CharacterPose expression, VerticalPositioning vertical,
                   HorizontalPositioning horizontal);

private:
    Handle<DMTutorialInfoPopupController> _dmPopupController;
};

} // namespace Duskmere
