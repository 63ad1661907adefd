/*
 * Typesets, measures and draws one text. Two results are kept between calls: the layout for the
 * last box asked for, and the size the text has without wrapping. The setters for text, alignment,
 * font size and sprite sheet drop both through one shared template, while the tint and the
 * revealed count are handed over at drawing time and leave them alone. Both content measurements
 * start from the unwrapped size, and only a box that is too narrow costs a second layout.
 */
#include "platform/widgets/graphics/Label.h"

#include "platform/render/Renderer.h"
#include "platform/render/drawing/DrawList.h"
#include "platform/render/sprites/Sprite.h"
#include "platform/render/text/RichText.h"
#include "platform/render/text/TextLayout.h"
#include "platform/widgets/DescribeValue.h"

namespace Platform {
namespace {

/// How far a label shrinks unless it names a `minSize`.
constexpr float DefaultShrink = 0.65F;
/// How far beyond its rectangle a text may still be seen, in lines.
constexpr float Overhang = 4;

} // namespace

Label::Label() : Graphic(false) {}

// Defined here rather than in the header because `_layout` is a `unique_ptr` to a type that the
// header only declares.
Label::~Label() = default;

void Label::Describe(TypeBuilder<Label>& type) {
    using Self = Label;
    type.Base<Graphic>();
    type.Content<&Self::Text, &Self::SetText>();
    type.Fields<&Self::_font, &Self::_weight, &Self::_italic, &Self::_minSize, &Self::_lineHeight,
                &Self::_letterSpacing, &Self::_wrap, &Self::_rich, &Self::_ellipsis>();
    type.Fields<&Self::_outline, &Self::_outlineColor, &Self::_shadowColor>();
    type.Property<&Self::Text, &Self::SetText>();
    DescribeValueAndField<&Self::Alignment, &Self::SetAlignment>(type, "align");
    DescribeValueAndField<&Self::FontSize, &Self::SetFontSize>(type, "size");
    DescribeValueAndField<&Self::SpriteAsset, &Self::SetSpriteAsset>(type, "spriteAsset");
    type.Inject<&Self::_renderer>();
}

// An equal value returns early, so setting the same text every frame keeps the layout. For the
// sprite sheet the comparison is between pointers, not between what the sheets contain.
template <class T>
void Label::SetAndTypeset(T& member, T value) {
    if (member != value) {
        _layout.reset();
        _unwrappedSize.reset();
        member = std::move(value);
        InvalidateLayout();
    }
}

void Label::SetText(std::string text) {
    SetAndTypeset(_text, std::move(text));
}

void Label::SetAlignment(TextAlignment alignment) {
    SetAndTypeset(_align, alignment);
}

void Label::SetFontSize(float size) {
    SetAndTypeset(_size, size);
}

void Label::SetSpriteAsset(std::shared_ptr<Sprite> sprites) {
    SetAndTypeset(_spriteAsset, std::move(sprites));
}

std::string Label::PlainText() const {
    return _rich ? StripRichTags(_text) : _text;
}

int Label::CodePointCount() const {
    return static_cast<int>((_rich ? ParseRichText(_text, _size) : ParsePlainText(_text)).size());
}

// Remembers a single box, so asking for two sizes in turn typesets each time. The reference holds
// until a call with another box or a setter that changes something.
const TextLayout& Label::LayoutIn(Vector2 box) const {
    if (!_layout || box != _layoutBox) {
        _layout = std::make_unique<TextLayout>(_renderer->Fonts(), _text, Format(), box, _spriteAsset.get());
        _layoutBox = box;
    }
    return *_layout;
}

std::optional<float> Label::ContentWidth() const {
    return UnwrappedSize().x;
}

std::optional<float> Label::ContentHeight(float width) const {
    // Half a unit of tolerance: a text 120 wide counts as fitting in 119.6, but in 119 it is
    // measured again with wrapping.
    const bool wraps = _wrap && width + 0.5F < UnwrappedSize().x;
    return wraps ? Measure(width).y : UnwrappedSize().y;
}

void Label::Draw(DrawList& list, const Rect& rect) const {
    // At size 40 the rectangle is grown by 160 units before the visibility test, as glyphs may
    // reach outside it.
    if (_text.empty() || !list.IsVisible(rect.Grown(_size * Overhang))) {
        return;
    }
    // Declared outside the `if` so that the scope is still open when the text is added.
    std::optional<DrawList::Scope> scope;
    if (!GetMaterial().IsPlain()) {
        scope.emplace(list);
        list.Apply(GetMaterial());
    }
    const TextPaint paint{.Tint = GetColor(),
                          .OutlineColor = _outlineColor,
                          .OutlineWidth = _outline,
                          .ShadowColor = _shadowColor,
                          .Revealed = _revealed};
    // The origin is the top left corner; y grows upwards, so the top is `Max().y`.
    list.AddText(LayoutIn(rect.Size()), {rect.X, rect.Max().y}, paint);
}

// Without a `minSize`, a size of 40 gives a minimum of 26.
TextFormat Label::Format() const {
    return {.Font = _font,
            .Weight = _weight,
            .Italic = _italic,
            .Size = _size,
            .MinSize = _minSize.value_or(_size * DefaultShrink),
            .LineHeight = _lineHeight,
            .LetterSpacing = _letterSpacing,
            .Alignment = _align,
            .Wrap = _wrap,
            .Rich = _rich,
            .Ellipsis = _ellipsis};
}

Vector2 Label::UnwrappedSize() const {
    if (!_unwrappedSize) {
        _unwrappedSize = Measure(TextLayout::Unbounded);
    }
    return *_unwrappedSize;
}

// An empty text measures zero, without the spare unit. A layout of 100.2 by 48 is reported as 102
// by 49.
Vector2 Label::Measure(float width) const {
    if (_text.empty()) {
        return {};
    }
    TextFormat format = Format();
    format.MinSize = 0;
    const TextLayout layout(_renderer->Fonts(), _text, format, {width, TextLayout::Unbounded}, _spriteAsset.get());
    // The spare unit keeps rounding in the layout from wrapping or shrinking a text that was given its own size.
    return glm::ceil(layout.Size()) + 1.0F;
}

} // namespace Platform
