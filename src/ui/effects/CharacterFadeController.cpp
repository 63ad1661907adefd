/*
 * Fades a character's drawables from opaque to clear, then switches its node off. `OnCreate`
 * collects the drawables once, `FadeOut` runs a tween tied to the node that calls `SetAlpha` at
 * each step, and `OnDestroy` cancels it.
 */
#include "ui/effects/CharacterFadeController.h"

#include "platform/animation/tweens/Tweener.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/render/Drawable.h"
#include "platform/scene/Node.h"

namespace Duskmere {

void CharacterFadeController::Describe(TypeBuilder<CharacterFadeController>& type) {
    using Self = CharacterFadeController;
    type.Base<Component>();
    type.Fields<&Self::_duration>();
    type.Inject<&Self::_tweener>();
    type.Methods<&Self::FadeOut>();
}

void CharacterFadeController::OnCreate() {
    // A group answers for the sprites below it, so that none is faded twice.
    std::vector<Drawable*> drawables;
    CollectDrawables(GetNode(), drawables);
    _drawables.assign(drawables.begin(), drawables.end());
}

void CharacterFadeController::OnDestroy() {
    if (_tweener) {
        // The tween's callbacks capture `this`, so they must not run once the component is gone.
        _tweener->Cancel(GetNode());
    }
}

void CharacterFadeController::FadeOut() {
    _tweener->Value(GetNode(), 1, 0, _duration, [this](float alpha) { SetAlpha(alpha); }).OnComplete([this] {
        GetNode().SetActive(false);
    });
}

void CharacterFadeController::SetAlpha(float alpha) {
    for (const Handle<Drawable>& drawable : _drawables) {
        // A drawable may have been destroyed since it was collected.
        if (drawable) {
            Material& material = drawable->GetMaterial();
            // The tint keeps its colour, and its alpha is replaced rather than scaled.
            material.SetColor(Material::TintName, material.Tint().WithAlpha(alpha));
        }
    }
}

} // namespace Duskmere
