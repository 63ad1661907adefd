#pragma once

#include "meta/tutorial/overlay/TutorialInfoPopupController.h"
#include "platform/assets/Template.h"
#include "platform/container/Injected.h"
#include "platform/core/OrderedMap.h"
#include "platform/input/Pointer.h"
#include "platform/scene/SceneManager.h"
#include "platform/widgets/graphics/Image.h"

namespace Tolvane::Weyrholt::Client {

/// What a running tutorial lays over the screen: a dim layer that takes every touch, holes in it, and the info popup.
class TutorialOverlayLayer : public Component, public IRaycastFilter {
public:
    static void Describe(TypeBuilder<TutorialOverlayLayer>& type);

    /// Also shows the dim layer. A second one for the same id is an `ArgumentError`.
    void AddCutout(const std::string& elementId, bool clickable, Vector3 position, Vector2 sizeDelta);
    void RemoveCutout(const std::string& elementId);
    void ClearCutouts();

    void Show();
    /// Takes the cut-outs away too.
    void Hide();

    void ShowPopup(std::string text, bool showButton, VerticalPositioning vertical, HorizontalPositioning horizontal);
    void HidePopup();

    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;

private:
    void OnCreate() override { Hide(); }
    void OnDestroy() override { ClearCutouts(); }

    Handle<Image> _overlayImage;
    std::shared_ptr<Template> _cutoutTemplate;
    Handle<TutorialInfoPopupController> _popupController;
    OrderedMap<std::string, Handle<Image>> _cutouts;
};

/// Marks the one canvas on which tutorials lay their overlays.
class TutorialCanvas final : public Component {
public:
    static void Describe(TypeBuilder<TutorialCanvas>& type);

    /// The one that woke first; empty when there is none.
    static Handle<TutorialCanvas> Instance(const SceneManager& scenes);

private:
    void OnCreate() override;

    bool _isInstance = false;
    Injected<SceneManager> _scenes;
};

} // namespace Tolvane::Weyrholt::Client
