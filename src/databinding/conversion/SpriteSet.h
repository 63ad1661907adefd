#pragma once

#include "databinding/Namespaces.h"
#include "platform/assets/Asset.h"
#include "platform/core/OrderedMap.h"
#include "platform/render/sprites/Sprite.h"

namespace Brindle::DataBinding {

/// Sprites that are looked up by the last part of their path.
class SpriteSet final : public Asset {
public:
    static void Describe(TypeBuilder<SpriteSet>& type);

    const OrderedMap<std::string, std::shared_ptr<Sprite>>& SpriteDictionary() const { return _spriteDictionary; }

    /// Null when it has none.
    std::shared_ptr<Sprite> GetSprite(const std::string& name) const;

private:
    void OnEnable() override;

    std::vector<std::shared_ptr<Sprite>> _spriteList;
    OrderedMap<std::string, std::shared_ptr<Sprite>> _spriteDictionary;
};

} // namespace Brindle::DataBinding
