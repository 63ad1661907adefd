#pragma once

#include "databinding/binders/Binder.h"
#include "platform/widgets/controls/Selectable.h"

namespace Brindle::DataBinding {

/// Shows a sprite through the converter that it names. Where the scene registers none under the default name, the
/// source is a sprite or the path of one.
class ImageBinder final : public PathBinder {
public:
    static void Describe(TypeBuilder<ImageBinder>& type);

private:
    static constexpr const char* DefaultConverterName = "StringToSpriteConverter";

    void CreateBindings() override;

    std::string _converterName = DefaultConverterName;
    Injected<AssetLibrary> _assets;
};

/// Shows a fraction as the filled part of an image.
class FillAmountBinder final : public PathBinder {
    void CreateBindings() override;
};

/// Tints an image or a label.
class ColorBinder final : public PathBinder {
    void CreateBindings() override;
};

/// Places and sizes its node.
class UiRectBinder final : public Binder {
public:
    static void Describe(TypeBuilder<UiRectBinder>& type);

private:
    void CreateBindings() override;

    std::string _offsetMinPath;
    std::string _offsetMaxPath;
    std::string _anchoredPositionPath;
    std::string _sizeDeltaPath;
};

/// Greys its target controls while a flag is off.
class InteractableBinder final : public PathBinder {
public:
    static void Describe(TypeBuilder<InteractableBinder>& type);

private:
    void CreateBindings() override;
    void SetInteractable(bool interactable);

    std::vector<Handle<Selectable>> _targets;
};

} // namespace Brindle::DataBinding
