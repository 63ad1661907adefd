#pragma once

#include "platform/render/drawing/Paint.h"
#include "platform/widgets/Widget.h"

namespace Platform {

/// Shades the image on its node from one colour to another, by default from top to bottom.
class Gradient final : public Widget {
public:
    static void Describe(TypeBuilder<Gradient>& type);

    Color StartColor() const { return _start; }
    void SetStartColor(Color color) { _start = color; }
    Color EndColor() const { return _end; }
    void SetEndColor(Color color) { _end = color; }

    ColorRamp Ramp() const { return {_start, _end, _direction}; }

private:
    Color _start = Color::White();
    Color _end = Color::White();
    Vector2 _direction{0, -1};
};

/// Cuts its node's children off at its rectangle.
class Mask final : public Widget {
public:
    static void Describe(TypeBuilder<Mask>& type);

    std::optional<float> ClipRadius() const override { return _radius; }

private:
    float _radius = 0;
};

/// Makes its rectangle a hole in a pierced image.
class Cutout final : public Widget {
public:
    static void Describe(TypeBuilder<Cutout>& type);

    Rect WorldArea() const;

private:
    float _padding = 0;
};

} // namespace Platform
