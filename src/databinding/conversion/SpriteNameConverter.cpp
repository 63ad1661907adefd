/*
 * Registers itself by name with the shared `ValueConverterProvider` while the component lives, and
 * looks names up in a sprite set. Null, an empty name and an unknown name each have their own
 * fallback sprite.
 */
#include "databinding/conversion/SpriteNameConverter.h"

#include "databinding/conversion/ValueConverterProvider.h"
#include "platform/reflection/TypeBuilder.h"

namespace Brindle::DataBinding {

void SpriteNameConverter::Describe(TypeBuilder<SpriteNameConverter>& type) {
    using Self = SpriteNameConverter;
    type.Base<Component>();
    type.Fields<&Self::_converterName, &Self::_spriteSet, &Self::_missingSprite, &Self::_nullSprite,
                &Self::_emptySprite>();
}

void SpriteNameConverter::OnCreate() {
    // The result is kept because a name already in use is refused. `OnDestroy` would otherwise
    // remove the converter that holds the name.
    _isRegistered = ValueConverterProvider::Instance().AddNamedConverter(_converterName, Share(this));
}

void SpriteNameConverter::OnDestroy() {
    if (_isRegistered) {
        ValueConverterProvider::Instance().RemoveNamedConverter(_converterName);
    }
}

std::shared_ptr<Sprite> SpriteNameConverter::GetSprite(const std::string& name) const {
    return _spriteSet ? _spriteSet->GetSprite(name) : nullptr;
}

Value SpriteNameConverter::Convert(const Value& value, const Type&) {
    if (!value) {
        return Box(_nullSprite);
    }
    const std::string name = value.ToString();
    if (name.empty()) {
        return Box(_emptySprite);
    }
    const auto sprite = GetSprite(name);
    // A missing sprite set ends here too, since `GetSprite` then returns null for any name.
    return Box(sprite ? sprite : _missingSprite);
}

Value SpriteNameConverter::ConvertBack(const Value& value, const Type&) {
    return value ? Box(value.As<std::shared_ptr<Sprite>>()->AssetName()) : Value();
}

} // namespace Brindle::DataBinding
