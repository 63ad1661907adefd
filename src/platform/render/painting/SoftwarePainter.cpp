/*
 * Paints a drawing into a bitmap on the processor, batch after batch over black. Each quad becomes
 * two triangles, filled row by row, and each pixel goes through texture, recolouring, outline and
 * mask before it is blended over what is there. A batch with a blur takes a blurred copy of the
 * target so far as its texture, so the order of the batches matters. Colours are held as floats
 * from 0 to 255, already multiplied by their alpha, and are rounded only when packed.
 */
#include "platform/render/painting/SoftwarePainter.h"

#include "platform/render/painting/BlurPlan.h"

#include <algorithm>
#include <span>

// The target's rows run bottom up while it is painted, as screen coordinates do.

namespace Platform {
namespace {

// The compiler's own vectors keep a screenshot quick in the checked build too.
using Four = float __attribute__((ext_vector_type(4)));
using FourInts = int __attribute__((ext_vector_type(4)));
using FourBytes = std::uint8_t __attribute__((ext_vector_type(4)));

/// Channels from 0 to 255.
[[gnu::always_inline]] inline Four Unpack(Pixel pixel) {
    // The bytes are reinterpreted as they lie, so Pixel has to be exactly four bytes, the first of
    // which becomes r and the last a.
    return __builtin_convertvector(__builtin_bit_cast(FourBytes, pixel), Four);
}

// Conversion to int cuts off the fraction, so half is added first: 99.6 becomes 100.1 and then
// 100. Limiting comes before the conversion, since a value past 255 would not fit in a byte.
[[gnu::always_inline]] inline Pixel Pack(Four color) {
    const Four limited = __builtin_elementwise_min(__builtin_elementwise_max(color + 0.5F, Four(0)), Four(255));
    return __builtin_bit_cast(Pixel, __builtin_convertvector(__builtin_convertvector(limited, FourInts), FourBytes));
}

float Limit(float value, float least, float most) {
    return __builtin_elementwise_min(__builtin_elementwise_max(value, least), most);
}

// Blends the four nearest texels. Their centres lie at halves, hence the 0.5: in a texture 4 wide,
// u = 0.5 gives x = 1.5, midway between columns 1 and 2. Coordinates beyond the edge take the
// edge's colour.
Four Sample(const Bitmap& texture, float u, float v) {
    const int width = texture.Width;
    const float x = Limit(u * static_cast<float>(width) - 0.5F, 0, static_cast<float>(width - 1));
    const float y = Limit(v * static_cast<float>(texture.Height) - 0.5F, 0, static_cast<float>(texture.Height - 1));
    const int column = static_cast<int>(x);
    const int row = static_cast<int>(y);
    const Pixel* first = texture.Pixels.data() + row * width + column;
    // In the last row or column the neighbour is the texel itself, so nothing is read past the end
    // of the pixels.
    const Pixel* second = row + 1 < texture.Height ? first + width : first;
    const int next = column + 1 < width ? 1 : 0;
    const float across = x - static_cast<float>(column);
    const Four upper = Unpack(*first) * (1 - across) + Unpack(first[next]) * across;
    const Four lower = Unpack(*second) * (1 - across) + Unpack(second[next]) * across;
    return upper + (lower - upper) * (y - static_cast<float>(row));
}

/// Negative inside a rounded box around the origin.
float DistanceToBox(float x, float y, Vector2 halfSize, float radius) {
    // With half sizes of 10 and a radius of 4, the point (10, 0) gives 4 and -6, so the distance
    // is 4 - 4 = 0, right on the edge. The point (9, 9) gives 3 and 3, so it is 4.24 - 4 = 0.24,
    // just outside the rounded corner.
    const float pastX = std::abs(x) - halfSize.x + radius;
    const float pastY = std::abs(y) - halfSize.y + radius;
    return (pastX > 0 && pastY > 0 ? std::sqrt(pastX * pastX + pastY * pastY) : pastX > pastY ? pastX : pastY) - radius;
}

// The signs of x and y choose the radius of the quadrant the point is in. Softness is divided by,
// so it must be above 0; PaintSpan calls this only then.
float Coverage(const QuadShading& shading, float x, float y) {
    const Vector4& radii = shading.Radii;
    const float radius = y > 0 ? (x > 0 ? radii.y : radii.x) : (x > 0 ? radii.z : radii.w);
    const float distance = DistanceToBox(x, y, shading.HalfSize, radius);
    // Falls from 1 to 0 over a strip as wide as Softness, centred on the edge. With a Softness of
    // 4, a distance of 1 gives 0.5 - 1 / 4 = 0.25, which the smooth curve turns into 0.16.
    const auto inside = [&](float depth) {
        const float amount = Limit(0.5F - (distance + depth) / shading.Softness, 0, 1);
        return shading.Softness > 1 ? amount * amount * (3 - 2 * amount) : amount;
    };
    // A negative band covers what lies outside the box instead.
    if (shading.Band < 0) {
        return 1 - inside(0);
    }
    // A positive band leaves a ring along the inside of the edge: the box less the same box drawn
    // in by Band.
    return shading.Band > 0 ? inside(0) - inside(shading.Band) : inside(0);
}

// The wash is scaled to 0 to 1 while color.a runs to 255, so their product is on the scale of the
// colour, and a transparent pixel gets no wash.
Four Recolored(Four color, const QuadShading& shading) {
    const float grey = 0.299F * color.r + 0.587F * color.g + 0.114F * color.b;
    const Four wash = Unpack(shading.Wash) / 255;
    Four result = (grey + (color - grey) * shading.Saturation) * (1 - wash.a) + wash * color.a;
    // The vector arithmetic changed the alpha along with the colour, so it is put back.
    result.a = color.a;
    return result;
}

/// Four values that change evenly across a triangle.
struct Slope {
    // Solves for the change per pixel in x and y from two sides of the triangle. The area is twice
    // the signed area for the corners in this same order; its sign cancels out, so either winding
    // works, but it must not be 0.
    Slope(const std::array<const QuadCorner*, 3>& corners, float area, Four (*valueOf)(const QuadCorner&)) {
        const Vector2 first = corners[1]->Position - corners[0]->Position;
        const Vector2 second = corners[2]->Position - corners[0]->Position;
        Start = valueOf(*corners[0]);
        const Four alongFirst = valueOf(*corners[1]) - Start;
        const Four alongSecond = valueOf(*corners[2]) - Start;
        PerX = (alongFirst * second.y - alongSecond * first.y) / area;
        PerY = (alongSecond * first.x - alongFirst * second.x) / area;
    }

    // The offset is measured from the first corner, not from the origin of the screen.
    Four At(Vector2 offset) const { return Start + PerX * offset.x + PerY * offset.y; }

    Four Start;
    Four PerX;
    Four PerY;
};

class TrianglePainter {
public:
    // An untextured quad drops the batch's texture here, so PaintSpan samples nothing. The target,
    // clip and shading are held by reference and must outlive the painter.
    TrianglePainter(Bitmap& target, const ClipArea& clip, const Bitmap* texture, const QuadShading& shading)
        : _target(target), _clip(clip), _texture(shading.Textured > 0 ? texture : nullptr), _shading(shading) {}

    /// Covers the pixels whose centres are inside. Triangles that share an edge cross each row at the very same point,
    /// which leaves neither gap nor overlap.
    void Paint(std::array<const QuadCorner*, 3> corners) {
        // From lowest to highest, so that one side spans all the rows and the other bends at the
        // middle corner. It also makes two triangles work out a shared edge from the same ends in
        // the same order, hence to the same result.
        std::ranges::sort(corners, {}, [](const QuadCorner* corner) { return corner->Position.y; });
        const Vector2 low = corners[0]->Position;
        const Vector2 middle = corners[1]->Position;
        const Vector2 high = corners[2]->Position;
        const float area = (middle.x - low.x) * (high.y - low.y) - (high.x - low.x) * (middle.y - low.y);
        // A triangle without area covers nothing and would divide by zero in Slope.
        if (area == 0) {
            return;
        }
        const Slope tints(corners, area, [](const QuadCorner& corner) { return Unpack(corner.Tint); });
        const Slope places(corners, area, [](const QuadCorner& corner) {
            return Four{corner.Uv.x, corner.Uv.y, corner.Local.x, corner.Local.y};
        });
        const int end = FirstPixelFrom(high.y, 1);
        for (int row = FirstPixelFrom(low.y, 1); row < end; ++row) {
            const float y = static_cast<float>(row) + 0.5F;
            // The bend may be on either side of the long edge, so the two ends are put in order
            // below.
            const int one = FirstPixelFrom(Crossing(low, high, y), 0);
            const int other = FirstPixelFrom(y < middle.y ? Crossing(low, middle, y) : Crossing(middle, high, y), 0);
            // Taken at the centre of column 0, even if that is outside the triangle; PaintSpan
            // adds the step for each column.
            const Vector2 offset = Vector2{0.5F, y} - low;
            PaintSpan(row, std::min(one, other), std::max(one, other), tints.At(offset), tints.PerX, places.At(offset),
                      places.PerX);
        }
    }

private:
    static float Crossing(Vector2 low, Vector2 high, float y) {
        return low.x + (high.x - low.x) * (y - low.y) / (high.y - low.y);
    }

    // The first pixel whose centre is at or past the position: 2.5 gives 2, while 2.6 gives 3.
    // Used as an exclusive end as well, it gives a centre right on an edge to one side only. The
    // result is kept within the clip, whose bounds have to lie within the target.
    int FirstPixelFrom(float position, int axis) const {
        return static_cast<int>(Limit(std::ceil(position - 0.5F), _clip.Bounds.Min()[axis], _clip.Bounds.Max()[axis]));
    }

    void PaintSpan(int row, int begin, int end, Four tint, Four tintStep, Four place, Four placeStep) {
        const Bitmap* const texture = _texture;
        const bool isOutlined = _shading.Softness > 0;
        const bool isRecolored = _shading.Saturation != 1 || _shading.Wash.A > 0;
        const float maskRadius = _clip.MaskRadius;
        const Vector2 inMask = Vector2{0.5F, static_cast<float>(row) + 0.5F} - _clip.Mask.Center();
        const Vector2 maskHalf = _clip.Mask.Size() / 2.0F;
        Pixel* const pixels = &_target.At(0, row);
        for (int column = begin; column < end; ++column) {
            const auto x = static_cast<float>(column);
            // Multiplied out rather than added up from column to column, so that rounding errors
            // do not grow along the row.
            const Four here = place + placeStep * x;
            Four color = tint + tintStep * x;
            if (texture) {
                color *= Sample(*texture, here.x, here.y) * (1.0F / 255);
            }
            if (isRecolored) {
                color = Recolored(color, _shading);
            }
            if (isOutlined) {
                color *= Coverage(_shading, here.z, here.w);
            }
            if (maskRadius > 0) {
                color *= Limit(0.5F - DistanceToBox(inMask.x + x, inMask.y, maskHalf, maskRadius), 0, 1);
            }
            // The colour already includes its alpha, so only what is beneath is scaled: with an
            // alpha of 51, a channel of 200 keeps 160 and the new colour is added to it.
            pixels[column] = Pack(color + Unpack(pixels[column]) * (1 - color.a * (1.0F / 255)));
        }
    }

    Bitmap& _target;
    const ClipArea& _clip;
    const Bitmap* _texture;
    const QuadShading& _shading;
};

/// Blurs along the rows and swaps rows with columns, so that doing it twice blurs both ways.
Bitmap BlurredAndTransposed(const Bitmap& source, const BlurPlan& plan) {
    // Has room for the longest reach, so plan.Reach must not exceed MostReach. Tap 0 is at index
    // plan.Reach.
    std::array<float, 2 * BlurPlan::MostReach + 1> weights{};
    float total = 0;
    for (int tap = -plan.Reach; tap <= plan.Reach; ++tap) {
        total += weights[tap + plan.Reach] =
            std::exp(static_cast<float>(-tap * tap) / (2 * plan.Deviation * plan.Deviation));
    }
    Bitmap result(source.Height, source.Width);
    for (int y = 0; y < source.Height; ++y) {
        const Pixel* row = &source.At(0, y);
        for (int x = 0; x < source.Width; ++x) {
            Four sum = 0;
            for (int tap = -plan.Reach; tap <= plan.Reach; ++tap) {
                // Taps past either end repeat the outermost pixel, so the edges do not darken.
                sum += Unpack(row[std::clamp(x + tap, 0, source.Width - 1)]) * weights[tap + plan.Reach];
            }
            result.At(y, x) = Pack(sum / total);
        }
    }
    return result;
}

Bitmap Blurred(const Bitmap& source, const BlurPlan& plan) {
    // Always halves at least once; the loop adds the rest. The result stays small, since Sample
    // goes by coordinates from 0 to 1 and so stretches it back.
    Bitmap reduced = source.Halved();
    for (int step = 1; step < plan.Halvings; ++step) {
        reduced = reduced.Halved();
    }
    return BlurredAndTransposed(BlurredAndTransposed(reduced, plan), plan);
}

} // namespace

Bitmap PaintInSoftware(const Drawing& drawing) {
    Bitmap target(drawing.Size.x, drawing.Size.y, Pixel::From(Color::Black()));
    for (const QuadBatch& batch : drawing.Batches) {
        // The blur is made as a separate bitmap before the batch is painted, so its quads do not
        // read what they themselves are changing.
        const auto texture =
            batch.Blur > 0 ? std::make_shared<Bitmap>(Blurred(target, BlurPlan(batch.Blur))) : batch.Texture;
        for (const Quad& quad : std::span(drawing.Quads).subspan(batch.First, batch.Count)) {
            const auto& [first, second, third, fourth] = quad.Corners;
            TrianglePainter painter(target, batch.Clip, texture.get(), quad.Shading);
            // Both triangles share the side from first to third, so the corners have to go around
            // the quad in order.
            painter.Paint({&first, &second, &third});
            painter.Paint({&first, &third, &fourth});
        }
    }
    // From bottom up to top down, once nothing more is to be painted.
    target.FlipVertically();
    return target;
}

} // namespace Platform
