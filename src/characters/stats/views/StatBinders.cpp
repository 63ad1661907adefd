/*
 * Turns a bound stat into an icon, a text or an inline sprite. The text and sprite binders each
 * bind `_path` to one property of the label through a converter, and both converters pass the
 * value through `StatOf` first, so an absent or nameless stat never reaches a service. A label
 * that shows text with an icon needs both binders: one writes the `<sprite=0>` tag, the other
 * supplies the picture for it.
 */
#include "characters/stats/views/StatBinders.h"

#include "characters/stats/IStatsDescriptionService.h"
#include "platform/render/sprites/Sprite.h"

namespace Duskmere {
namespace {

/// An id without a name stands for no stat.
std::optional<StatType> StatOf(const Value& value) {
    // Both checks are needed: the value may hold no stat at all, or a stat whose id has no name.
    // Callers then have a single empty case to handle.
    const auto stat = value.As<std::optional<StatType>>();
    return stat && stat->HasName() ? stat : std::nullopt;
}

} // namespace

void StatIconBinder::Describe(TypeBuilder<StatIconBinder>& type) {
    type.Base<AssetLoaderIconBinder>();
    type.Fields<&StatIconBinder::_statTypePath>();
}

std::shared_ptr<Sprite> StatIconBinder::GetIcon(const StatType& id, IUiLoaderService& loader) {
    // A nameless id gives a null sprite without asking the loader.
    return id.HasName() ? loader.GetStatSprite(id) : nullptr;
}

void Describe(TypeBuilder<StatDescriptionFormat>& type) {
    using enum StatDescriptionFormat;
    type.Values<Name, NamePlusDescription, Description>();
}

Value StatDescriptionConverter::Convert(const Value& value, const Type&) {
    const auto stat = StatOf(value);
    if (!stat) {
        // A boxed empty string, not an empty `Value`, so that "Text" still receives a string and
        // the label goes blank.
        return Box(std::string());
    }
    const StatData data = _service->GetStatData(*stat);
    // The tag is part of the title, so it sits between name and description: "Charm" with the
    // sprite on gives "Charm <sprite=0>", and then "Charm <sprite=0>: ..." in the combined format.
    const std::string title = data.Name + (_showSprite ? " <sprite=0>" : " ");
    switch (_format) {
    case StatDescriptionFormat::Name: return Box(title);
    case StatDescriptionFormat::NamePlusDescription: return Box(title + ": " + data.Description);
    // Leaves the title out, so `_showSprite` has no effect in this format.
    case StatDescriptionFormat::Description: return Box(data.Description);
    }
    // Reached only when `_format` holds a number outside the three enumerators, since each case
    // above returns. A new format needs its own case here and its own entry in `Describe`.
    throw ArgumentOutOfRangeError("Unknown format of a stat's description");
}

Value StatDescriptionConverter::ConvertBack(const Value&, const Type&) {
    throw NotSupportedError("A description cannot be turned back into a stat");
}

void StatDescriptionBinder::Describe(TypeBuilder<StatDescriptionBinder>& type) {
    type.Base<RichTextBinder>();
    type.Fields<&StatDescriptionBinder::_descriptionFormat, &StatDescriptionBinder::_showSprite>();
    type.Inject<&StatDescriptionBinder::_statsDescriptionService>();
}

Handle<Binding> StatDescriptionBinder::GetBinding() {
    // The converter copies the format and the sprite flag, so changing the binder's fields later
    // does not affect a binding that already exists.
    const auto converter =
        std::make_shared<StatDescriptionConverter>(_statsDescriptionService, _descriptionFormat, _showSprite);
    return Bind(_path, "Text", {.Converter = converter});
}

Value StatRichTextSpriteConverter::Convert(const Value& value, const Type&) {
    const auto stat = StatOf(value);
    // Without a stat the result is an empty `Value`, and the loader is not asked.
    return stat ? Box(_loader->GetStatRichTextSprite(*stat)) : Value();
}

void StatRichTextSpriteBinder::Describe(TypeBuilder<StatRichTextSpriteBinder>& type) {
    type.Base<RichTextBinder>();
    // `GetBinding` targets "SpriteAsset" by name, so the setter has to be registered for the
    // binding to reach it.
    type.Properties<&StatRichTextSpriteBinder::SetSpriteAsset>();
    type.Inject<&StatRichTextSpriteBinder::_uiLoaderService>();
}

Handle<Binding> StatRichTextSpriteBinder::GetBinding() {
    return Bind(_path, "SpriteAsset", {.Converter = std::make_shared<StatRichTextSpriteConverter>(_uiLoaderService)});
}

} // namespace Duskmere
