/*
 * Keeps the dim image, the cut-outs and the popup in step. Adding a cut-out or opening the popup
 * turns the image on; Hide turns it off and destroys the cut-outs, while removing a single cut-out
 * leaves the image as it is. TutorialCanvas stands apart from this and settles on creation which
 * canvas counts as the instance.
 */
#include "meta/tutorial/overlay/TutorialOverlayLayer.h"

#include "platform/core/Log.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/Node.h"

namespace Tolvane::Weyrholt::Client {

void TutorialOverlayLayer::Describe(TypeBuilder<TutorialOverlayLayer>& type) {
    using Self = TutorialOverlayLayer;
    type.Base<Component>();
    type.Fields<&Self::_overlayImage, &Self::_cutoutTemplate, &Self::_popupController>();
}

void TutorialOverlayLayer::AddCutout(const std::string& elementId, bool clickable, Vector3 position,
                                     Vector2 sizeDelta) {
    // The entry is made first, so that a second cut-out for the same id fails before a node is
    // created for it.
    Handle<Image>& image = _cutouts.Add(elementId, nullptr);
    Node& cutout = GetNode().InstantiateChild(*_cutoutTemplate);
    RectTransform& rect = RectTransform::Of(cutout);
    rect.SetSizeDelta(sizeDelta);
    // The position arrives in world space, but the cut-out is a child of this node and needs a
    // local one.
    rect.SetAnchoredPosition(GetNode().InverseTransformPoint(position));
    image = cutout.GetComponent<Image>();
    // The flag also records which holes let touches through; IsRaycastLocationValid reads it back.
    image->SetRaycastTarget(clickable);
    Show();
}

void TutorialOverlayLayer::RemoveCutout(const std::string& elementId) {
    if (const Handle<Image>* cutout = _cutouts.Find(elementId); cutout && *cutout) {
        (*cutout)->GetNode().Destroy();
    }
    _cutouts.Remove(elementId);
}

void TutorialOverlayLayer::ClearCutouts() {
    for (const std::string& elementId : _cutouts.Keys()) {
        RemoveCutout(elementId);
    }
}

void TutorialOverlayLayer::Show() {
    _overlayImage->SetEnabled(true);
}

void TutorialOverlayLayer::Hide() {
    _overlayImage->SetEnabled(false);
    ClearCutouts();
}

void TutorialOverlayLayer::ShowPopup(std::string text, bool showButton, VerticalPositioning vertical,
                                     HorizontalPositioning horizontal) {
    // The panel is as high as its content, which has a size only while it is active.
    _popupController->GetNode().SetActive(true);
    _popupController->SetText(std::move(text));
    _popupController->SetButtonActive(showButton);
    _popupController->PositionPopup(vertical, horizontal);
    Show();
}

void TutorialOverlayLayer::HidePopup() {
    _popupController->GetNode().SetActive(false);
    // Ends the whole overlay, including cut-outs that did not come with the popup.
    Hide();
}

bool TutorialOverlayLayer::IsRaycastLocationValid(Vector2 screenPoint, const Camera*) const {
    // False inside a clickable hole means that this layer declines the touch, so it can reach the
    // element beneath. A hole that is not clickable shows its element while the layer still takes
    // the touch.
    return std::ranges::none_of(std::views::values(_cutouts), [&](const Handle<Image>& cutout) {
        return cutout->IsRaycastTarget() && cutout->GetRectTransform().ContainsScreenPoint(screenPoint);
    });
}

void TutorialCanvas::Describe(TypeBuilder<TutorialCanvas>& type) {
    type.Base<Component>();
    type.Inject<&TutorialCanvas::_scenes>();
}

Handle<TutorialCanvas> TutorialCanvas::Instance(const SceneManager& scenes) {
    for (const auto& canvas : scenes.FindComponents<TutorialCanvas>()) {
        if (canvas->_isInstance) {
            return canvas;
        }
    }
    return nullptr;
}

void TutorialCanvas::OnCreate() {
    // This object's flag is still false during the search, so Instance can only find another
    // canvas.
    _isInstance = !Instance(*_scenes);
    if (!_isInstance) {
        Log::Error("There's more than one instance of TutorialCanvas in the scene!");
    }
}

} // namespace Tolvane::Weyrholt::Client
