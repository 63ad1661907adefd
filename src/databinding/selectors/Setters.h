#pragma once

#include "databinding/binders/Binder.h"
#include "databinding/values/UnionObject.h"
#include "platform/widgets/graphics/Graphic.h"

namespace Brindle::DataBinding {

/// Tints an image or a label with the colour that it lists for the bound text.
class ColorSetter final : public PathBinder {
public:
    static void Describe(TypeBuilder<ColorSetter>& type);

private:
    struct Config {
        std::string Match;
        Color Tint;

        static void Describe(TypeBuilder<Config>& type);
    };

    void CreateBindings() override;
    void OnRegistering() override;
    void SetStringValue(const std::string& value);

    /// The graphic's own colour, when left out.
    std::optional<Color> _defaultColor;
    std::vector<Config> _configs;
    Handle<Graphic> _target;
};

/// One property that a style writes.
struct StyleSetter {
    std::string TargetPath;
    UnionObject NewValue;

    static void Describe(TypeBuilder<StyleSetter>& type);
};

/// Writes the style that it lists for the bound text into an object. Nothing undoes an earlier style.
class CustomSetter final : public PathBinder {
public:
    static void Describe(TypeBuilder<CustomSetter>& type);

private:
    using Style = std::vector<StyleSetter>;

    struct Config {
        std::string Match;
        Style Setters;

        static void Describe(TypeBuilder<Config>& type);
    };

    void CreateBindings() override;
    void SetStringValue(const std::string& value);
    void Apply(const StyleSetter& setter) const;

    Handle<Node> _target;
    std::string _component;
    Style _defaultStyle;
    std::vector<Config> _configs;
    Handle<Object> _styled;
};

} // namespace Brindle::DataBinding
