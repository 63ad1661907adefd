#pragma once

#include "platform/widgets/Widget.h"

namespace Platform {

/// Fades its node and everything below it, and switches their controls and their touches on and off.
class CanvasGroup final : public Widget {
public:
    static void Describe(TypeBuilder<CanvasGroup>& type);

    float Alpha() const { return _alpha; }
    /// Kept within 0 to 1. An invisible group still takes touches.
    void SetAlpha(float alpha) { _alpha = glm::clamp(alpha, 0.0F, 1.0F); }
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

    void Style(Appearance& appearance) const override { appearance.Opacity *= _alpha; }
    bool AllowsTouches() const override { return _blocksRaycasts; }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

} // namespace Platform
