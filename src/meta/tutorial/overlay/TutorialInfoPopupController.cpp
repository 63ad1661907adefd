/*
 * Fills and places the box with the tutorial's message. Placement works on sizes alone, so the
 * panel must have its final size before PositionPopup runs.
 */
#include "meta/tutorial/overlay/TutorialInfoPopupController.h"

#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/Node.h"

namespace Tolvane::Weyrholt::Client {

namespace {

// Anything other than the two edges counts as the centre and gives 0.
template <class Positioning>
float SideOf(Positioning position, Positioning low, Positioning high) {
    return position == low ? -0.5F : position == high ? 0.5F : 0;
}

} // namespace

void Describe(TypeBuilder<VerticalPositioning>& type) {
    using enum VerticalPositioning;
    type.Values<Top, Center, Bottom>();
}

void Describe(TypeBuilder<HorizontalPositioning>& type) {
    using enum HorizontalPositioning;
    type.Values<Left, Center, Right>();
}

void TutorialInfoPopupController::Describe(TypeBuilder<TutorialInfoPopupController>& type) {
    using Self = TutorialInfoPopupController;
    type.Base<Component>();
    type.Fields<&Self::_text, &Self::_nextButton, &Self::_popupPanel>();
}

void TutorialInfoPopupController::SetButtonActive(bool active) {
    _nextButton->SetActive(active);
}

void TutorialInfoPopupController::PositionPopup(VerticalPositioning vertical, HorizontalPositioning horizontal) {
    // A parent 1000 wide and a panel 400 wide leave 600, so Left gives -300; the panel's left edge
    // lies another 200 out, at -500, which is the parent's own edge.
    const Vector2 room = RectTransform::Of(*GetNode().Parent()).Size() - _popupPanel->Size();
    // Bottom is the low side because y grows upward.
    const Vector2 side{SideOf(horizontal, HorizontalPositioning::Left, HorizontalPositioning::Right),
                       SideOf(vertical, VerticalPositioning::Bottom, VerticalPositioning::Top)};
    _popupPanel->SetAnchoredPosition(room * side);
}

} // namespace Tolvane::Weyrholt::Client
