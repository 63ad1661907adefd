#pragma once

#include "databinding/conversion/IValueConverter.h"
#include "databinding/conversion/SpriteSet.h"
#include "platform/scene/Component.h"

namespace Brindle::DataBinding {

/// Turns the names in a sprite set into sprites, for the image binders that name this converter.
class SpriteNameConverter final : public Component, public IValueConverter {
public:
    static void Describe(TypeBuilder<SpriteNameConverter>& type);

    std::shared_ptr<Sprite> GetSprite(const std::string& name) const;

    Value Convert(const Value& value, const Type& targetType) override;
    Value ConvertBack(const Value& value, const Type& targetType) override;

private:
    void OnCreate() override;
    void OnDestroy() override;

    std::string _converterName = "SpriteNameConverter";
    std::shared_ptr<SpriteSet> _spriteSet;
    std::shared_ptr<Sprite> _missingSprite;
    std::shared_ptr<Sprite> _nullSprite;
    std::shared_ptr<Sprite> _emptySprite;
    bool _isRegistered = false;
};

} // namespace Brindle::DataBinding
