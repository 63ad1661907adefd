/*
 * Loads a sprite for a text and passes any other value through unchanged; the way back yields a
 * path only when the source's property is a string, and otherwise the value itself.
 */
#include "databinding/conversion/SpritePathConverter.h"

#include "platform/render/sprites/Sprite.h"

namespace Brindle::DataBinding {

Value SpritePathConverter::Convert(const Value& value, const Type&) {
    const auto* path = value.TryGet<std::string>();
    if (!path) {
        return value;
    }
    return path->empty() ? Value() : Box(_assets->Load<Sprite>(*path));
}

Value SpritePathConverter::ConvertBack(const Value& value, const Type& targetType) {
    return value && targetType == TypeOf<std::string>() ? Box(value.As<std::shared_ptr<Sprite>>()->AssetPath()) : value;
}

} // namespace Brindle::DataBinding
