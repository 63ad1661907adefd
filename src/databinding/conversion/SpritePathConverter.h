#pragma once

#include "databinding/conversion/IValueConverter.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/container/Injected.h"

namespace Brindle::DataBinding {

/// Lets a sprite pass, and loads the one that a text gives the path of. An empty text is no sprite.
class SpritePathConverter final : public Object, public IValueConverter {
public:
    explicit SpritePathConverter(Handle<AssetLibrary> assets) : _assets(std::move(assets)) {}

    Value Convert(const Value& value, const Type& targetType) override;
    Value ConvertBack(const Value& value, const Type& targetType) override;

private:
    Handle<AssetLibrary> _assets;
};

} // namespace Brindle::DataBinding
