#pragma once

#include "platform/container/Injected.h"
#include "platform/scene/Component.h"
#include "ui/Namespaces.h"

namespace Platform {
class Drawable;
class Tweener;
} // namespace Platform

namespace Duskmere {

/// Dissolves a character for good, and then deactivates its node.
class CharacterFadeController final : public Component {
public:
    static void Describe(TypeBuilder<CharacterFadeController>& type);

    void SetDuration(float seconds) { _duration = seconds; }
    void FadeOut();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void SetAlpha(float alpha);

    float _duration = 5;
    std::vector<Handle<Drawable>> _drawables;
    Injected<Tweener> _tweener;
};

} // namespace Duskmere
