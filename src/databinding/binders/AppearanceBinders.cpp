/*
 * Binders that drive how controls look. Most bind their path straight to a described property of a
 * component that must be on the same node, and a missing one is a fault. `InteractableBinder`
 * binds to itself instead and passes the flag on to its list of targets.
 */
#include "databinding/binders/AppearanceBinders.h"

#include "databinding/conversion/SpritePathConverter.h"
#include "databinding/conversion/ValueConverterProvider.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/graphics/Image.h"

namespace Brindle::DataBinding {

void ImageBinder::Describe(TypeBuilder<ImageBinder>& type) {
    type.Base<PathBinder>();
    type.Fields<&ImageBinder::_converterName>();
    type.Inject<&ImageBinder::_assets>();
}

void ImageBinder::CreateBindings() {
    const auto image = Require<Image>("Require Image Component");
    // The built-in converter steps in only for the default name, and only while nothing is
    // registered under it. A scene can so replace it, and any other name always goes through the
    // lookup.
    if (_converterName == DefaultConverterName &&
        !ValueConverterProvider::Instance().GetNamedConverter(_converterName)) {
        Bind(_path, image, "Sprite", {.Converter = std::make_shared<SpritePathConverter>(_assets)});
    } else {
        Bind(_path, image, "Sprite", {.ConverterName = _converterName});
    }
}

void FillAmountBinder::CreateBindings() {
    Bind(_path, Require<Image>("Require Image Component"), "FillAmount");
}

void ColorBinder::CreateBindings() {
    Bind(_path, Require<Graphic>("Require UI.Graphic Component"), "Color");
}

void UiRectBinder::Describe(TypeBuilder<UiRectBinder>& type) {
    using Self = UiRectBinder;
    type.Base<Binder>();
    type.Fields<&Self::_offsetMinPath, &Self::_offsetMaxPath, &Self::_anchoredPositionPath, &Self::_sizeDeltaPath>();
}

void UiRectBinder::CreateBindings() {
    const auto rect = Require<RectTransform>("Require UiRect Component");
    // Each path is optional, and an empty one makes no binding, so that part of the rectangle
    // keeps its own value.
    BindIfSet(_offsetMinPath, rect, "OffsetMin");
    BindIfSet(_offsetMaxPath, rect, "OffsetMax");
    BindIfSet(_anchoredPositionPath, rect, "AnchoredPosition");
    BindIfSet(_sizeDeltaPath, rect, "SizeDelta");
}

void InteractableBinder::Describe(TypeBuilder<InteractableBinder>& type) {
    type.Base<PathBinder>();
    type.Fields<&InteractableBinder::_targets>();
    type.Properties<&InteractableBinder::SetInteractable>();
}

void InteractableBinder::CreateBindings() {
    // One binding to the binder's own setter serves however many targets there are.
    Bind(_path, "Interactable");
}

void InteractableBinder::SetInteractable(bool interactable) {
    for (const auto& target : _targets) {
        target->SetInteractable(interactable);
    }
}

} // namespace Brindle::DataBinding
