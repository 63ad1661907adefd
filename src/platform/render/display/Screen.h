#pragma once

#include "platform/core/Handle.h"
#include "platform/core/Rect.h"

namespace Platform {

class IDisplay;

/// The size and shape of what the player sees, in pixels, and how richly it is drawn.
class Screen final : public Object {
public:
    static constexpr int QualityLevelCount = 5;

    explicit Screen(Handle<IDisplay> display) : _display(std::move(display)) {}

    int Width() const;
    int Height() const;
    Vector2 Size() const;
    float Dpi() const;
    /// The part that no notch or system bar covers, from the bottom left.
    Rect SafeArea() const;

    /// From 0 to 4, where it starts. Lower levels emit fewer particles, and the lowest does not blur.
    int QualityLevel() const { return _qualityLevel; }
    void SetQualityLevel(int level);
    bool AllowsBlur() const { return _qualityLevel > 0; }
    float ParticleShare() const;

private:
    Handle<IDisplay> _display;
    int _qualityLevel = QualityLevelCount - 1;
};

} // namespace Platform
