/*
 * Hides a popup's blur panel as it starts, then has a tween raise blur and opacity together to the
 * described target.
 */
#include "ui/screens/BlurPanel.h"

#include "platform/animation/tweens/Tweener.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/Node.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/graphics/Image.h"

namespace Duskmere {

void BlurPanel::Describe(TypeBuilder<BlurPanel>& type) {
    using Self = BlurPanel;
    type.Base<Component>();
    type.Fields<&Self::_time, &Self::_delay, &Self::_blur>();
    type.Inject<&Self::_tweener>();
}

void BlurPanel::OnStart() {
    Show(0);
    _tweener->Value(GetNode(), 0.0F, _blur, _time, [this](float blur) { Show(blur); }).WithDelay(_delay);
}

// One value drives both: a blur of 0.5 also sets the alpha to 0.5.
void BlurPanel::Show(float blur) {
    GetNode().GetComponent<Image>()->SetBlur(blur);
    GetNode().GetComponent<CanvasGroup>()->SetAlpha(blur);
}

} // namespace Duskmere
