#pragma once

#include "foundation/Namespaces.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/graphics/Label.h"

namespace Tolvane::Weyrholt::Client {

/// The box in which a tutorial speaks to the player.
class TutorialInfoPopupController : public Component {
public:
    enum class VerticalPositioning { Top, Center, Bottom };
    enum class HorizontalPositioning { Left, Center, Right };

    static void Describe(TypeBuilder<TutorialInfoPopupController>& type);

    const std::string& Text() const { return _text->Text(); }
    void SetText(std::string text) { _text->SetText(std::move(text)); }
    void SetButtonActive(bool active);
    /// Puts the panel, which is anchored at the centre, against those edges of this node's parent.
    void PositionPopup(VerticalPositioning vertical, HorizontalPositioning horizontal);

private:
    Handle<Label> _text;
    Handle<Node> _nextButton;
    Handle<RectTransform> _popupPanel;
};

using VerticalPositioning = TutorialInfoPopupController::VerticalPositioning;
using HorizontalPositioning = TutorialInfoPopupController::HorizontalPositioning;
void Describe(TypeBuilder<VerticalPositioning>& type);
void Describe(TypeBuilder<HorizontalPositioning>& type);

} // namespace Tolvane::Weyrholt::Client
