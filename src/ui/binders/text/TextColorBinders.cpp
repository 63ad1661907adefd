/*
 * Tints a label with a bound colour. Hex text is parsed first, and both binders end in
 * `TintLabel`, which looks the label up on the node at each change, so neither keeps a handle to
 * it. The binder for world labels can also take a `Color` directly, which skips the parsing.
 */
#include "ui/binders/text/TextColorBinders.h"

#include "platform/reflection/TypeBuilder.h"
#include "platform/render/world/WorldLabel.h"
#include "platform/widgets/graphics/Label.h"

namespace Duskmere {

namespace {

// `binder` only names the source in the error. Text that does not parse throws before the label is
// touched, so the earlier tint stays.
Color ParseColor(const std::string& hex, const std::string& binder) {
    const auto color = Color::TryParse(hex);
    if (!color) {
        throw FormatError(binder + " could not parse color " + hex);
    }
    return *color;
}

// `LabelType` lets flat and world labels share the lookup, and `fault` is the message when the
// node has none.
template <class LabelType>
void TintLabel(const Node& node, Color color, const char* fault) {
    const auto label = node.GetComponent<LabelType>();
    if (!label) {
        throw NullReferenceError(fault);
    }
    label->SetColor(color);
}

} // namespace

void TextColorBinder::Describe(TypeBuilder<TextColorBinder>& type) {
    type.Base<PathBinder>();
    type.Properties<&TextColorBinder::SetTintColorHex>();
}

void TextColorBinder::CreateBindings() {
    Bind(_path, "TintColorHex");
}

void TextColorBinder::SetTintColorHex(const std::string& hex) {
    TintLabel<Label>(GetNode(), ParseColor(hex, "TextColorBinder"), "TextColorBinder requires an Text component");
}

void RichText3DColorBinder::Describe(TypeBuilder<RichText3DColorBinder>& type) {
    using Self = RichText3DColorBinder;
    type.Base<Binder>();
    type.Fields<&Self::_hexPath, &Self::_colorPath>();
    type.Properties<&Self::SetTintColorHex, &Self::SetTintColor>();
}

void RichText3DColorBinder::CreateBindings() {
    // Just one path is bound. The hex path wins if both are set, and the colour path is used
    // whenever the hex path is empty.
    if (_hexPath.empty()) {
        Bind(_colorPath, "TintColor");
    } else {
        Bind(_hexPath, "TintColorHex");
    }
}

void RichText3DColorBinder::SetTintColorHex(const std::string& hex) {
    SetTintColor(ParseColor(hex, "RichText3DColorBinder"));
}

void RichText3DColorBinder::SetTintColor(Color color) {
    TintLabel<WorldLabel>(GetNode(), color, "RichText3DColorBinder requires an Text component");
}

} // namespace Duskmere
