#pragma once

#include "platform/core/Color.h"

#include <map>
#include <string>
#include <string_view>

namespace Platform {

/// Named values that change how one thing is drawn. Any name can be kept; those below change the picture.
class Material {
public:
    /// A colour that multiplies the picture.
    static constexpr std::string_view TintName = "_Color";
    /// A colour that the picture is mixed towards, by its opacity: a hit's flash, a locked item's silhouette.
    static constexpr std::string_view WashName = "_Wash";
    /// 0 is grey, 1 unchanged.
    static constexpr std::string_view SaturationName = "_Saturation";
    /// How much an image blurs what lies behind it; 2 is a popup's backdrop.
    static constexpr std::string_view BlurName = "_Blur";

    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name, float fallback = 0) const;
    void SetColor(std::string_view name, Color value);
    Color GetColor(std::string_view name, Color fallback = {}) const;

    Color Tint() const { return _tint; }
    Color Wash() const { return _wash; }
    float Saturation() const { return _saturation; }
    float Blur() const { return _blur; }

    bool IsPlain() const { return _tint == Color::White() && _wash.A <= 0 && _saturation == 1; }

private:
    Color _tint = Color::White();
    Color _wash;
    float _saturation = 1;
    float _blur = 0;
    std::map<std::string, float, std::less<>> _floats;
    std::map<std::string, Color, std::less<>> _colors;
};

} // namespace Platform
