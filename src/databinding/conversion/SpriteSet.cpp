/*
 * Keeps a stored list of sprites and builds from it, in `OnEnable`, the dictionary that
 * `GetSprite` reads. Until that has run, lookups find nothing.
 */
#include "databinding/conversion/SpriteSet.h"

#include "databinding/bindings/BindingLog.h"
#include "platform/reflection/TypeBuilder.h"

namespace Brindle::DataBinding {

void SpriteSet::Describe(TypeBuilder<SpriteSet>& type) {
    type.Base<Asset>();
    type.Content<&SpriteSet::_spriteList>();
}

std::shared_ptr<Sprite> SpriteSet::GetSprite(const std::string& name) const {
    const auto* sprite = _spriteDictionary.Find(name);
    return sprite ? *sprite : nullptr;
}

void SpriteSet::OnEnable() {
    _spriteDictionary.Clear();
    for (const auto& sprite : _spriteList) {
        // The first sprite of a name wins; a later one is logged and stays reachable only through
        // the list.
        if (_spriteDictionary.Contains(sprite->AssetName())) {
            LogFault(Format("Sprite name {0} already exist.", sprite->AssetName()), this);
        } else {
            _spriteDictionary.Add(sprite->AssetName(), sprite);
        }
    }
}

} // namespace Brindle::DataBinding
