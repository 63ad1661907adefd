/*
 * Fades portraits between full and dimmed colour, and keeps the manager's list of active stages in
 * step with those that are enabled. The dimmed flag changes at once, and the image follows over
 * the fade time.
 */
#include "platform/narrative/dialogs/Portraits.h"

#include "platform/animation/tweens/Tweener.h"
#include "platform/narrative/NarrativeManager.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/Node.h"
#include "platform/widgets/graphics/Image.h"

namespace Platform {

void Describe(TypeBuilder<FacingDirection>& type) {
    type.Values<FacingDirection::None, FacingDirection::Left, FacingDirection::Right>();
}

void PortraitStage::Describe(TypeBuilder<PortraitStage>& type) {
    using Self = PortraitStage;
    type.Base<Component>();
    type.Fields<&Self::DimPortraits, &Self::_fadeDuration>();
    type.Inject<&Self::_manager, &Self::_tweener>();
}

void PortraitStage::SetDimmed(PortraitState& portrait, bool dimmed) {
    const Handle<Image> image = portrait.PortraitImage;
    // The flag is stored even without an image, and a repeated request starts no second fade.
    if (std::exchange(portrait.Dimmed, dimmed) == dimmed || !image) {
        return;
    }
    // Starts from the colour the image has now, so a change in the middle of a fade does not jump.
    // The tint already reflects the new flag.
    const auto blend = [image, from = image->GetColor(), to = portrait.Tint()](float amount) {
        image->SetColor(Color::Lerp(from, to, amount));
    };
    _tweener->Value(image->GetNode(), 0, 1, _fadeDuration, blend);
}

void PortraitStage::OnEnable() {
    _manager->ActiveStages.emplace_back(this);
}

void PortraitStage::OnDisable() {
    std::erase(_manager->ActiveStages, Handle(this));
}

} // namespace Platform
