/*
 * Answers questions of size and density from the display's metrics at each call, so a resized
 * window needs no notice here, and keeps the quality level itself.
 */
#include "platform/render/display/Screen.h"

#include "platform/core/Errors.h"
#include "platform/render/display/IDisplay.h"

#include <fmt/format.h>

#include <array>

namespace Platform {

int Screen::Width() const {
    return _display->Metrics().Size.x;
}

int Screen::Height() const {
    return _display->Metrics().Size.y;
}

Vector2 Screen::Size() const {
    return _display->Metrics().Size;
}

float Screen::Dpi() const {
    return _display->Metrics().Dpi;
}

Rect Screen::SafeArea() const {
    const Rect inside = Rect::Between({}, Size()).Inside(_display->Metrics().Obscured);
    // Bands that meet leave nothing, rather than a rectangle turned inside out.
    return Rect::Between(inside.Min(), glm::max(inside.Min(), inside.Max()));
}

void Screen::SetQualityLevel(int level) {
    // This check keeps the table lookup in `ParticleShare` within bounds; a refused level leaves
    // the old one in force.
    if (level < 0 || level >= QualityLevelCount) {
        throw ArgumentOutOfRangeError(fmt::format("There is no quality level {}", level));
    }
    _qualityLevel = level;
}

float Screen::ParticleShare() const {
    // One share for each level, from the lowest: level 2 gives 0.7. A level added without a share
    // here would get 0.
    constexpr std::array<float, QualityLevelCount> Shares{0.35F, 0.5F, 0.7F, 0.85F, 1};
    return Shares[_qualityLevel];
}

} // namespace Platform
