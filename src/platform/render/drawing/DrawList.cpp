/*
 * Turns boxes, sprites, text and blurs into quads in screen pixels, grouped in batches that share
 * a clip, a texture and a blur. `SetTransform`, `Tint`, `Wash` and `Clip` change `_state`, which
 * later `Add` calls read, so they must come first. Shapes pass through a `Patch` to `AddQuad` and
 * glyphs through `AddGlyph`, and both end in `Append`. A raster or glyph that is not ready clears
 * `IsComplete`, which `BeginPart` and `EndPart` use to hold back a new part until it is whole. A
 * rehearsal list looks up rasters and glyphs in the same way but adds no quads for them.
 */
#include "platform/render/drawing/DrawList.h"

#include "platform/render/Rehearsal.h"
#include "platform/render/drawing/Material.h"
#include "platform/render/sprites/RasterCache.h"
#include "platform/render/sprites/Sprite.h"
#include "platform/render/text/GlyphAtlas.h"
#include "platform/render/text/TextLayout.h"
#include "platform/scene/Node.h"

#include <algorithm>
#include <numbers>

namespace Platform {
namespace {

// Below half a step of an 8-bit channel, opacity rounds to 0 in `Pixel::From`.
constexpr float LeastOpacity = 0.5F / 255;
constexpr float LeastPixelsPerUnit = 1e-4F;
constexpr float EighthTurn = std::numbers::pi_v<float> / 4;

// The corners run round the rectangle from its minimum. `AddGlyph` pairs two such arrays by index,
// so the order must stay the same for positions and texture coordinates.
std::array<Vector2, 4> CornersOf(const Rect& rect) {
    const Vector2 max = rect.Max();
    return {{{rect.X, rect.Y}, {max.x, rect.Y}, max, {rect.X, max.y}}};
}

/// Where the sprite lies in its picture's texture, with y up, so the height is negative.
Rect TextureArea(const Sprite& sprite) {
    const Vector2 whole = sprite.Source()->Size();
    const Rect& region = sprite.Region();
    // In a picture 100 high, a region from 20 to 50 starts at 0.5 with height -0.3, so moving up
    // the sprite leads to 0.2, its top row.
    return {region.X / whole.x, region.Max().y / whole.y, region.Width / whole.x, -region.Height / whole.y};
}

Rect PartOf(const Rect& rect, Vector2 from, Vector2 to) {
    return Rect::Between(rect.At(from), rect.At(to));
}

/// What is left of `pieces` outside the hole, as rectangles that do not overlap.
std::vector<Rect> Subtract(const std::vector<Rect>& pieces, const Rect& hole) {
    std::vector<Rect> left;
    for (const Rect& piece : pieces) {
        const Rect cut = piece.Intersection(hole);
        if (cut.IsEmpty()) {
            left.push_back(piece);
            continue;
        }
        // Two strips take the full width on either side of the cut, and two more fill the cut's
        // own height. A 10 by 10 piece with a 2 by 2 hole in its middle leaves 40 + 40 + 8 + 8 =
        // 96.
        left.push_back(Rect::Between(piece.Min(), {piece.Max().x, cut.Y}));
        left.push_back(Rect::Between({piece.X, cut.Max().y}, piece.Max()));
        left.push_back(Rect::Between({piece.X, cut.Y}, {cut.X, cut.Max().y}));
        left.push_back(Rect::Between({cut.Max().x, cut.Y}, {piece.Max().x, cut.Max().y}));
    }
    // A hole that reaches a piece's edge leaves strips of no size there.
    std::erase_if(left, [](const Rect& piece) { return piece.IsEmpty(); });
    return left;
}

/// The four lines that cut a length into two borders and a middle. Borders that do not fit share the length.
std::array<float, 4> SliceLines(float start, float length, float before, float after) {
    // Borders of 30 and 90 on a length of 60 are halved to 15 and 45, which leaves a middle of
    // nothing.
    const float fit = before + after > length ? length / (before + after) : 1;
    return {start, start + before * fit, start + length - after * fit, start + length};
}

} // namespace

/// Something to be drawn as one or more quads, with what each of their corners needs to know.
struct DrawList::Patch {
    /// The rectangle that the outline and the gradient span.
    Rect Bounds;
    // A reference, so a patch must not outlive the paint it was made from.
    const Paint& Colors;
    QuadShading Shading;
    std::shared_ptr<const Bitmap> Texture;
    /// The part of the texture that `Mapped` shows.
    Rect Uv;
    // The texture spans the whole of `Bounds` unless a nine-slice sets this for each of its cells.
    Rect Mapped = Bounds;
};

DrawList::DrawList(Drawing& drawing, glm::ivec2 screenSize, RasterCache& rasters, GlyphAtlas& glyphs, bool allowBlur)
    : _drawing(drawing), _rasters(rasters), _glyphs(glyphs), _allowBlur(allowBlur) {
    drawing.Size = screenSize;
    drawing.Quads.clear();
    drawing.Batches.clear();
    drawing.IsComplete = true;
    // Starting from the whole screen matters because `Clip` can only shrink these bounds.
    _state.Clip.Bounds = Rect::Between({}, screenSize);
}

void DrawList::SetTransform(const Matrix& localToScreen) {
    const auto column = [&](int index) {
        // What is drawn lies in the local plane z = 0 and screen depth is not used, so the third
        // row and column drop out and `w` takes the place of z.
        return Vector3{localToScreen[index].x, localToScreen[index].y, localToScreen[index].w};
    };
    const Vector3 right = column(0);
    const Vector3 up = column(1);
    const Vector3 origin = column(3);
    // Written as a negation so that a `w` that is no number also counts as behind. Zero pixels per
    // unit then makes `IsPlaced` refuse everything, and the old transform left in place is not
    // drawn with.
    const bool isBehindCamera = !(origin.z > 0);
    if (isBehindCamera) {
        _state.PixelsPerUnit = 0;
        return;
    }
    // Dividing by the origin's `w` leaves 1 there, which the scale computed below relies on.
    const glm::mat3& transform = _state.Transform = glm::mat3(right / origin.z, up / origin.z, origin / origin.z);
    // Upright means only positive scaling and moving: no turn, slant, mirroring or perspective.
    // Snapping to pixels and the short paths in `ToScreen` and `ScreenBounds` depend on it.
    _state.IsUpright = right.y == 0 && right.z == 0 && up.x == 0 && up.z == 0 && right.x > 0 && up.y > 0;
    const Vector2 start(transform[2]);
    // This is how fast the projected point moves at the origin along either axis, perspective
    // included, and the larger wins. Axes of 2 and 3 pixels give 3, so rasters are not chosen too
    // small.
    _state.PixelsPerUnit = std::max(glm::length(Vector2(transform[0]) - start * transform[0].z),
                                    glm::length(Vector2(transform[1]) - start * transform[1].z));
}

void DrawList::Tint(Color tint) {
    _state.Tint = _state.Tint * tint;
}

void DrawList::Wash(Color wash) {
    // Returning here also prevents a division by zero below when the outer wash is clear too.
    if (wash.A <= 0) {
        return;
    }
    const Color outer = _state.Wash;
    // The earlier wash lies over the new one. Two washes of opacity 0.5 give 0.5 + 0.5 * 0.5 =
    // 0.75, with the outer colour weighing 0.5 / 0.75, or two thirds.
    const float opacity = outer.A + wash.A * (1 - outer.A);
    _state.Wash = Color::Lerp(wash, outer, outer.A / opacity).WithAlpha(opacity);
}

void DrawList::Apply(const Material& material) {
    if (!material.IsPlain()) {
        Tint(material.Tint());
        Wash(material.Wash());
        Saturate(material.Saturation());
    }
}

void DrawList::Clip(const Rect& rect, float radius) {
    const Rect bounds = ScreenBounds(rect);
    // Edges go to the nearest whole pixel: 10.4 to 20.6 becomes 10 to 21.
    const Rect area = Rect::Between(glm::floor(bounds.Min() + 0.5F), glm::floor(bounds.Max() + 0.5F));
    _state.Clip.Bounds = _state.Clip.Bounds.Intersection(area);
    if (radius > 0) {
        // There is a single mask, so a rounded clip replaces the mask of an earlier one, while the
        // bounds still hold the intersection of both. The radius is limited to half the shorter
        // side.
        _state.Clip.Mask = area;
        _state.Clip.MaskRadius = std::min({radius * _state.PixelsPerUnit, area.Width / 2, area.Height / 2});
    }
}

void DrawList::KeepRehearsedOut(DrawList* rehearsal) {
    _keepsRehearsedOut = true;
    // The list is not owned and must stay alive while `For` may return it. With null, off-stage
    // nodes have no list at all, and `For` returns null for them.
    _rehearsalList = rehearsal;
    if (rehearsal) {
        rehearsal->_isRehearsal = true;
    }
}

DrawList* DrawList::For(const Node& node) {
    if (!_keepsRehearsedOut || !Rehearsal::IsOffStage(node)) {
        return this;
    }
    if (_rehearsalList) {
        // The rehearsal list has to place and scale the node as this one would, or it would look
        // up rasters and glyphs of the wrong size.
        _rehearsalList->_state = _state;
    }
    return _rehearsalList;
}

void DrawList::ShowNewPartsWhole(std::uint64_t frame, std::uint64_t frameOnShow) {
    // Frame 0 switches the holding back off: `IsOnShow` is then true for every part and
    // `BeginPart` records nothing.
    _frame = frame;
    _frameOnShow = frameOnShow;
}

bool DrawList::IsOnShow(const PartFrames& part) const {
    // Frames can be drawn without being shown yet, so a part is also on show if the frame before
    // its latest drawing is the one on screen, as kept in `Shown`.
    return _frame == 0 || (!_isRehearsal && (part.Drawn == _frameOnShow || part.Shown == _frameOnShow));
}

DrawList::PartStart DrawList::BeginPart(PartFrames& part, bool mayLeaveOut) {
    if (_frame == 0) {
        return {};
    }
    PartStart start{.IsOnShow = IsOnShow(part)};
    const bool isNew = mayLeaveOut && !start.IsOnShow;
    if (_isRehearsal) {
        // Drawn off the screen, it waits as it would if it were left out.
        if (isNew) {
            Waits(part);
        }
        return start;
    }
    if (!isNew) {
        Stamp(part);
        return start;
    }
    start.IsNew = true;
    start.Quads = _drawing.Quads.size();
    start.Batches = _drawing.Batches.size();
    // The part's first quad may join the batch that is already open, raising its count and giving
    // it a texture, so both are kept for `LeaveOut` as well as the sizes.
    if (!_drawing.Batches.empty()) {
        start.LastBatchCount = _drawing.Batches.back().Count;
        start.LastBatchTexture = _drawing.Batches.back().Texture;
    }
    // Set to true so that at `EndPart` the flag speaks for this part alone. The earlier value is
    // merged back there.
    start.WasComplete = std::exchange(_drawing.IsComplete, true);
    start.Covered = _covered;
    return start;
}

void DrawList::EndPart(PartFrames& part, const PartStart& start) {
    if (!start.IsNew) {
        return;
    }
    const bool isWhole = _drawing.IsComplete;
    // If an opaque box dropped the earlier quads, the recorded sizes no longer fit and the part
    // cannot be taken back. `Waits` comes last because it also moves the part's clock.
    if (!isWhole && _covered == start.Covered && Waits(part)) {
        LeaveOut(start);
        part.IsLeftOut = true;
        return;
    }
    // What an opaque box in the part covered no longer counts.
    _drawing.IsComplete = isWhole && (start.WasComplete || _covered != start.Covered);
    if (isWhole) {
        // Should it come into view again, it may wait afresh; one whose time ran out is drawn as it is until shown.
        part.LastWaited = 0;
    }
    // Reached by a whole part, and by an incomplete one that has waited long enough or has covered
    // the screen.
    Stamp(part);
}

void DrawList::Stamp(PartFrames& part) const {
    // A part drawn in frame 7, with 7 now on screen, gets `Shown` 7 before `Drawn` becomes 8.
    // While 7 stays on screen, later drawings leave `Shown` alone and the part still counts as on
    // show.
    if (part.Drawn == _frameOnShow) {
        part.Shown = part.Drawn;
    }
    part.Drawn = _frame;
    part.IsLeftOut = false;
}

bool DrawList::Waits(PartFrames& part) const {
    // A gap starts the wait again: after waiting in frame 5, frame 6 continues it, but frame 7
    // begins afresh.
    if (part.LastWaited + 1 < _frame) {
        part.WaitingSince = _frame;
    }
    part.LastWaited = _frame;
    // True for `MostFrames` frames, counting the one in which the wait began.
    return _frame - part.WaitingSince < static_cast<std::uint64_t>(Rehearsal::MostFrames);
}

void DrawList::LeaveOut(const PartStart& start) {
    _drawing.Quads.resize(start.Quads);
    _drawing.Batches.resize(start.Batches);
    if (!_drawing.Batches.empty()) {
        // Cutting the list of batches does not undo what the part added to the batch that was open
        // before it.
        _drawing.Batches.back().Count = start.LastBatchCount;
        _drawing.Batches.back().Texture = start.LastBatchTexture;
    }
    _drawing.IsComplete = start.WasComplete;
}

DrawList* DrawList::For(const Node& node, const Node& owner) {
    // The owner itself is not examined, just the node and what lies between them. The first one
    // off stage decides.
    for (const Node* above = &node; _keepsRehearsedOut && above && above != &owner; above = above->Parent()) {
        if (Rehearsal::IsOffStage(*above)) {
            return For(*above);
        }
    }
    return this;
}

bool DrawList::IsVisible(const Rect& rect) const {
    // A rehearsal ignores the tint, so that things still fully faded have their rasters and glyphs
    // looked up too.
    return (_state.Tint.A >= LeastOpacity || _isRehearsal) && IsInClip(rect);
}

bool DrawList::IsInClip(const Rect& rect) const {
    return IsPlaced(rect) && ScreenBounds(rect).Overlaps(_state.Clip.Bounds);
}

bool DrawList::IsPlaced(const Rect& rect) const {
    // The negation also turns away a scale that is no number.
    if (!(_state.PixelsPerUnit > LeastPixelsPerUnit) || rect.IsEmpty()) {
        return false;
    }
    const Rect bounds = ScreenBounds(rect);
    // The sum is infinite or no number as soon as either side is, so one test covers both.
    return std::isfinite(bounds.Width + bounds.Height);
}

void DrawList::AddBox(const Rect& rect, const Paint& paint, const BoxStyle& style) {
    // A soft edge reaches half its width beyond the box, so a box just outside the clip may still
    // show.
    if (_isRehearsal || paint.Tint.A < LeastOpacity || rect.IsEmpty() || !IsVisible(rect.Grown(style.Softness / 2))) {
        return;
    }
    const float scale = _state.PixelsPerUnit;
    const Rect box = SnappedToPixels(rect);
    const bool isPlain = style.Radii.Values == Vector4(0) && style.Outline <= 0 && style.Softness <= 0;
    if (isPlain && _state.IsUpright) {
        const std::size_t quads = _drawing.Quads.size();
        AddFilled({box, paint, PlainShading()}, box, style.Fill);
        // An empty fill adds nothing, and the last quad would then belong to something else.
        if (_drawing.Quads.size() > quads) {
            DropWhatTheLastQuadHides();
        }
        return;
    }
    QuadShading shading = OutlinedShading(box, style.Radii);
    // A pixel of fading is the least, which smooths the edge. An outline likewise never gets
    // thinner than a pixel: at scale 2, a width of 0.2 rounds to 0 and is raised to 1.
    shading.Softness = std::max(style.Softness * scale, 1.0F);
    shading.Band = style.Outline > 0 ? std::max(std::round(style.Outline * scale), 1.0F) : 0;
    const Rect area = box.Grown(shading.Softness / 2 / scale);
    if (shading.Band > 0 && style.Fill.Amount >= 1 && _state.IsUpright && !paint.Ramp) {
        AddOutline({box, paint, shading}, area);
    } else {
        AddFilled({box, paint, shading}, area, style.Fill);
    }
}

/// Only a band along the outline shows, so the middle, which can be most of a panel, is left out. Not for a gradient,
/// whose colours are taken at the corners, which the pieces would move.
void DrawList::AddOutline(const Patch& patch, const Rect& area) {
    const QuadShading& shading = patch.Shading;
    const float radius = std::max({shading.Radii.x, shading.Radii.y, shading.Radii.z, shading.Radii.w});
    // Nothing shows further in than the corners' radius, the band and the fading edge; a pixel is left to spare.
    const float inset = (radius + shading.Band + shading.Softness / 2 + 1) / _state.PixelsPerUnit;
    const Rect middle = patch.Bounds.Grown(-inset);
    // In a small box the edges meet and there is no middle to save. At scale 1, with radius 8,
    // band 2 and softness 1, the inset is 11.5, so a box 23 wide or less is one quad.
    if (middle.Width <= 0 || middle.Height <= 0) {
        AddQuad(patch, CornersOf(area));
        return;
    }
    for (const Rect& piece : Subtract({area}, middle)) {
        AddQuad(patch, CornersOf(piece));
    }
}

void DrawList::AddBoxWithHoles(const Rect& rect, Color color, std::span<const Rect> holes, float radius) {
    if (_isRehearsal || !IsVisible(rect)) {
        return;
    }
    const Paint paint(color);
    std::vector<Rect> pieces{SnappedToPixels(rect)};
    for (const Rect& wanted : holes) {
        const Rect hole = SnappedToPixels(wanted);
        QuadShading corners = OutlinedShading(hole, radius);
        corners.Band = -1;
        for (const Rect& piece : pieces) {
            // The hole's rectangle is still drawn, shaded by the hole's own outline, since rounded
            // corners leave some of it to be coloured. `AddFilled` ignores pieces that the hole
            // misses.
            AddFilled({hole, paint, corners}, piece.Intersection(hole), {});
        }
        // Cutting before the next hole keeps overlapping holes from covering the same pixels
        // twice.
        pieces = Subtract(pieces, hole);
    }
    for (const Rect& piece : pieces) {
        AddFilled({piece, paint, PlainShading()}, piece, {});
    }
}

void DrawList::AddSprite(const Sprite& sprite, const Rect& rect, const Paint& paint, const SpriteStyle& style) {
    const Vector2 stretch = rect.Size() / sprite.Size();
    // The larger stretch sets the raster's size, so neither direction has to be enlarged from too
    // few pixels.
    const float enlargement = std::max(stretch.x, stretch.y);
    if (_isRehearsal && IsInClip(rect)) {
        // The result is not needed: the lookup makes the cache aware of the sprite and clears
        // `IsComplete` if it is not ready.
        RasterOf(sprite, enlargement * _state.PixelsPerUnit);
        return;
    }
    if (_isRehearsal || paint.Tint.A < LeastOpacity || !IsVisible(rect)) {
        // A sprite that cannot be seen now is merely announced, which leaves `IsComplete` as it
        // was.
        Foresee(sprite, rect, enlargement * _state.PixelsPerUnit);
        return;
    }
    auto texture = RasterOf(sprite, enlargement * _state.PixelsPerUnit);
    if (!texture) {
        return;
    }
    Rect uv = TextureArea(sprite);
    if (style.Crop) {
        // A square sprite in a box twice as wide as high has stretch 2 and 1, so all of its width
        // and half its height show. With the pivot in the middle, that is from 0.25 to 0.75.
        const Vector2 shown = stretch / enlargement;
        const Vector2 from = (1.0F - shown) * style.CropPivot;
        uv = PartOf(uv, from, from + shown);
    }
    const Vector2 flip{style.FlipX, style.FlipY};
    const bool isRounded = style.Radii.Values != Vector4(0);
    // Without rounded corners the sprite keeps its fractional position.
    const Rect box = isRounded ? SnappedToPixels(rect) : rect;
    const QuadShading shading = isRounded ? OutlinedShading(box, style.Radii) : PlainShading();
    // Flipping swaps the ends of the texture range: with `FlipX` it runs from 1 to 0 across.
    AddFilled({box, paint, shading, std::move(texture), PartOf(uv, flip, 1.0F - flip)}, box, style.Fill);
}

void DrawList::AddNineSlice(const Sprite& sprite, const Rect& rect, const Paint& paint, float borderScale) {
    const Insets& border = sprite.Border();
    if (border == Insets{}) {
        AddSprite(sprite, rect, paint);
        return;
    }
    if (_isRehearsal) {
        if (IsInClip(rect)) {
            RasterOf(sprite, borderScale * _state.PixelsPerUnit);
        }
        return;
    }
    if (paint.Tint.A < LeastOpacity || !IsVisible(rect)) {
        return;
    }
    const Rect box = SnappedToPixels(rect);
    // Borders are drawn at `borderScale`, not at the box's stretch, so that is the scale the
    // raster must suit.
    Patch patch{box, paint, PlainShading(), RasterOf(sprite, borderScale * _state.PixelsPerUnit)};
    if (!patch.Texture) {
        return;
    }
    const auto xs = SliceLines(box.X, box.Width, border.Left * borderScale, border.Right * borderScale);
    const auto ys = SliceLines(box.Y, box.Height, border.Bottom * borderScale, border.Top * borderScale);
    // The same cuts as fractions of the sprite. A border of 10 on a sprite 40 wide cuts at 0.25
    // and 0.75, while a box 100 wide at scale 1 cuts at 10 and 90.
    const auto us = SliceLines(0, 1, border.Left / sprite.Size().x, border.Right / sprite.Size().x);
    const auto vs = SliceLines(0, 1, border.Bottom / sprite.Size().y, border.Top / sprite.Size().y);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Vector2 min{xs[column], ys[row]};
            const Vector2 max{xs[column + 1], ys[row + 1]};
            patch.Mapped = Rect::Between(min, max);
            patch.Uv = PartOf(TextureArea(sprite), {us[column], vs[row]}, {us[column + 1], vs[row + 1]});
            // Skipping cells without area also keeps `AddQuad` from dividing by a `Mapped` size of
            // zero.
            if (!patch.Mapped.IsEmpty()) {
                AddQuad(patch, {{min, {max.x, min.y}, max, {min.x, max.y}}});
            }
        }
    }
}

void DrawList::AddText(const TextLayout& text, Vector2 topLeft, const TextPaint& paint) {
    // The margin of a quarter of the font size allows for shadows, outlines and strokes that reach
    // past the layout.
    const Rect bounds = text.Bounds().Moved(topLeft).Grown(text.FontSize() / 4);
    if (_isRehearsal ? !IsInClip(bounds) : paint.Tint.A < LeastOpacity || !IsVisible(bounds)) {
        return;
    }
    if (paint.ShadowColor.A > 0) {
        AddGlyphs(text, topLeft + paint.ShadowOffset, paint, paint.ShadowColor);
    }
    if (paint.OutlineColor.A > 0 && paint.OutlineWidth > 0) {
        // The outline is eight copies of the text, 45 degrees apart, under the text itself. A
        // width of 2 shifts the diagonal ones by about 1.41 both ways.
        for (int step = 0; step < 8; ++step) {
            const float angle = static_cast<float>(step) * EighthTurn;
            const Vector2 offset = Vector2{std::cos(angle), std::sin(angle)} * paint.OutlineWidth;
            AddGlyphs(text, topLeft + offset, paint, paint.OutlineColor);
        }
    }
    AddGlyphs(text, topLeft, paint, std::nullopt);
}

void DrawList::AddBlur(const Rect& rect, float radius, const CornerRadii& radii) {
    const float deviation = radius * _state.PixelsPerUnit / 2;
    if (!_allowBlur || deviation < 0.25F || !IsVisible(rect)) {
        return;
    }
    const Scope scope = Save();
    // Only the opacity of the tint applies to a blur. The state is saved first so that this does
    // not reach later calls.
    _state.Tint = Color::White().WithAlpha(_state.Tint.A);
    _drawing.Batches.push_back({.Clip = _state.Clip, .First = _drawing.Quads.size()});
    const Rect box = SnappedToPixels(rect);
    AddQuad({box, Paint(), OutlinedShading(box, radii)}, CornersOf(box));
    // The blur is set after the quad is added, because `Append` refuses a batch that has one. For
    // the same reason later quads open a new batch.
    _drawing.Batches.back().Blur = deviation;
    Quad& quad = _drawing.Quads.back();
    quad.Shading.Textured = 1;
    for (QuadCorner& corner : quad.Corners) {
        // The texture coordinates address the screen itself: the middle of the drawing gives 0.5
        // and 0.5.
        corner.Uv = corner.Position / Vector2(_drawing.Size);
    }
}

Vector2 DrawList::ToScreen(Vector2 point) const {
    const glm::mat3& transform = _state.Transform;
    if (_state.IsUpright) {
        return {transform[0].x * point.x + transform[2].x, transform[1].y * point.y + transform[2].y};
    }
    const Vector3 projected = transform * Vector3(point, 1);
    // The lower limit keeps a point at or behind the camera from dividing by zero or changing
    // sides.
    return Vector2(projected) / std::max(projected.z, 0.01F);
}

Rect DrawList::ScreenBounds(const Rect& rect) const {
    Vector2 min = ToScreen(rect.Min());
    if (_state.IsUpright) {
        return Rect::Between(min, ToScreen(rect.Max()));
    }
    Vector2 max = min;
    for (const Vector2 corner : CornersOf(rect)) {
        const Vector2 point = ToScreen(corner);
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::Between(min, max);
}

Rect DrawList::SnappedToPixels(const Rect& rect) const {
    if (!_state.IsUpright) {
        return rect;
    }
    const Vector2 scale{_state.Transform[0].x, _state.Transform[1].y};
    const Vector2 origin(_state.Transform[2]);
    const Vector2 min = glm::floor(ToScreen(rect.Min()) + 0.5F);
    // At least one pixel remains. At scale 2 from origin 0, 1.3 to 1.4 lands on 3 and 3, is
    // widened to 4, and comes back as 1.5 to 2 in local units.
    const Vector2 max = glm::max(glm::floor(ToScreen(rect.Max()) + 0.5F), min + 1.0F);
    return Rect::Between((min - origin) / scale, (max - origin) / scale);
}

QuadShading DrawList::PlainShading() const {
    return {.Saturation = _state.Saturation, .Wash = _state.Wash.A > 0 ? Pixel::From(_state.Wash) : Pixel{}};
}

QuadShading DrawList::OutlinedShading(const Rect& rect, const CornerRadii& radii) const {
    QuadShading shading = PlainShading();
    shading.HalfSize = rect.Size() * (_state.PixelsPerUnit / 2);
    // Sizes are in pixels, like `Local` in `AddQuad`. Radii stop at half the shorter side, so a
    // box of 100 by 40 pixels allows 20.
    shading.Radii = glm::min(radii.Values * _state.PixelsPerUnit, std::min(shading.HalfSize.x, shading.HalfSize.y));
    shading.Softness = 1;
    return shading;
}

void DrawList::Foresee(const Sprite& sprite, const Rect& rect, float pixelsPerSpritePixel) {
    if (IsPlaced(rect)) {
        _rasters.Foresee(sprite.Source(), pixelsPerSpritePixel);
    }
}

std::shared_ptr<const Bitmap> DrawList::RasterOf(const Sprite& sprite, float pixelsPerSpritePixel) {
    auto raster = _rasters.Find(sprite.Source(), pixelsPerSpritePixel);
    // Once false, the flag stays false whatever is found later.
    _drawing.IsComplete = _drawing.IsComplete && raster;
    return raster;
}

void DrawList::AddFilled(const Patch& patch, const Rect& area, const PartialFill& fill) {
    if (!(fill.Amount > 0) || area.IsEmpty()) {
        return;
    }
    if (fill.Amount >= 1) {
        AddQuad(patch, CornersOf(area));
    } else if (fill.Method == FillMethod::Radial) {
        AddSectors(patch, area, fill);
    } else {
        const int axis = fill.Method == FillMethod::Horizontal ? 0 : 1;
        Vector2 from{0};
        Vector2 to{1};
        // A fill of 0.25 covers 0 to 0.25, or 0.75 to 1 when reversed. `AddQuad` maps the texture
        // by position, so the picture is cut off and not squeezed.
        from[axis] = fill.Reversed ? 1 - fill.Amount : 0;
        to[axis] = fill.Reversed ? 1 : fill.Amount;
        AddQuad(patch, CornersOf(PartOf(area, from, to)));
    }
}

void DrawList::AddSectors(const Patch& patch, const Rect& area, const PartialFill& fill) {
    const auto onEdge = [&](float eighths) {
        const Vector2 ray{std::sin(eighths * EighthTurn) * (fill.Reversed ? -1.0F : 1.0F),
                          std::cos(eighths * EighthTurn)};
        // Dividing by the larger part pushes the ray out to the rectangle's edge. Zero eighths is
        // the middle of the top, and one eighth is exactly a corner.
        return area.At(0.5F + 0.5F * ray / std::max(std::abs(ray.x), std::abs(ray.y)));
    };
    const float end = fill.Amount * 8;
    // Each quad spans up to a quarter turn, with the rectangle's corner as its middle point. A
    // fill of 0.3 ends at 2.4 eighths: one full quarter, then a sliver whose last two points
    // coincide.
    for (float start = 0; start < end; start += 2) {
        AddQuad(patch,
                {area.Center(), onEdge(start), onEdge(std::min(start + 1, end)), onEdge(std::min(start + 2, end))});
    }
}

void DrawList::AddQuad(const Patch& patch, const std::array<Vector2, 4>& points) {
    const Paint& paint = patch.Colors;
    const Color tint = paint.Tint * _state.Tint;
    const Pixel flat = Pixel::From(tint);
    const Vector2 center = patch.Bounds.Center();
    // The reference lasts until the next quad is appended, which may move them all.
    Quad& quad = Append(patch.Texture);
    quad.Shading = patch.Shading;
    quad.Shading.Textured = patch.Texture ? 1 : 0;
    for (std::size_t index = 0; index < points.size(); ++index) {
        const Vector2 point = points[index];
        QuadCorner& corner = quad.Corners[index];
        corner.Position = ToScreen(point);
        corner.Local = (point - center) * _state.PixelsPerUnit;
        if (patch.Texture) {
            corner.Uv = patch.Uv.At((point - patch.Mapped.Min()) / patch.Mapped.Size());
        }
        corner.Tint =
            paint.Ramp ? Pixel::From(tint * paint.Ramp->At((point - patch.Bounds.Min()) / patch.Bounds.Size())) : flat;
        // With colours multiplied by their opacity, light that hides nothing is added.
        corner.Tint.A = paint.Additive ? 0 : corner.Tint.A;
    }
}

/// What lies under an opaque screen need not be painted, nor waited for. The last quad is untextured.
void DrawList::DropWhatTheLastQuadHides() {
    const ClipArea screen{.Bounds = Rect::Between({}, _drawing.Size)};
    // A smaller or masked clip would let what lies beneath show through at the edges, so it must
    // equal the bare screen.
    if (_drawing.Quads.size() > 1 && _state.Clip == screen && CoversScreen(_drawing.Quads.back(), _drawing.Size)) {
        _drawing.Quads.erase(_drawing.Quads.begin(), _drawing.Quads.end() - 1);
        _drawing.Batches = {{.Clip = screen, .First = 0, .Count = 1}};
        _drawing.IsComplete = true;
        // Tells `EndPart` that the sizes noted in `BeginPart` are no longer valid.
        ++_covered;
    }
}

void DrawList::AddGlyphs(const TextLayout& text, Vector2 topLeft, const TextPaint& paint,
                         std::optional<Color> silhouette) {
    const auto tintOf = [&](Color color) { return Pixel::From(color * _state.Tint); };
    const Color opacity = Color::White().WithAlpha(paint.Tint.A);
    const Pixel plainTint = tintOf(silhouette ? *silhouette * opacity : paint.Tint);
    QuadShading shading = PlainShading();
    shading.Textured = 1;
    for (const PlacedGlyph& glyph : text.Glyphs()) {
        // Stopping here relies on the glyphs coming in order of `Index`. A rehearsal goes on, so
        // that hidden letters are looked up before they are revealed.
        if (paint.Revealed && glyph.Index >= *paint.Revealed && !_isRehearsal) {
            break;
        }
        const Vector2 pen = topLeft + glyph.Pen;
        if (glyph.Icon) {
            // Icons get no shadow or outline, and take just the opacity of the text's tint.
            if (!silhouette) {
                AddSprite(*glyph.Icon, glyph.IconArea().Moved(topLeft), opacity);
            }
        } else if (glyph.Tint) {
            const Color color = silhouette ? *silhouette * Color::White().WithAlpha(glyph.Tint->A) : *glyph.Tint;
            AddGlyph(glyph, pen, tintOf(color * opacity), shading);
        } else {
            AddGlyph(glyph, pen, plainTint, shading);
        }
    }
}

void DrawList::AddGlyph(const PlacedGlyph& glyph, Vector2 pen, Pixel tint, const QuadShading& shading) {
    const float pixelSize = glyph.Size * _state.PixelsPerUnit;
    const Vector2 origin = ToScreen(pen);
    // The origin is the pen's position, not the glyph's box, so the clip is widened by twice the
    // glyph's size before testing it.
    if ((tint.A == 0 && !_isRehearsal) || !_state.Clip.Bounds.Grown(2 * pixelSize).Contains(origin)) {
        return;
    }
    const bool isUndistorted = _state.IsUpright && std::abs(_state.Transform[0].x / _state.Transform[1].y - 1) < 0.01F;
    const bool isOnPixels = isUndistorted && pixelSize <= GlyphAtlas::LargestExactSize;
    // Across, the fraction goes to the atlas to choose an image: 10.3 gives pixel 10 and offset
    // 0.3. Upwards or downwards the pen goes to the nearest whole pixel.
    const Vector2 wholePixel{std::floor(origin.x), std::floor(origin.y + 0.5F)};
    const auto [image, isLate] =
        _glyphs.Find(*glyph.Face, glyph.CodePoint, pixelSize, isOnPixels ? origin.x - wholePixel.x : 0);
    _drawing.IsComplete = _drawing.IsComplete && !isLate;
    // The lookup above is all a rehearsal needs. An image without a page has nothing to draw.
    if (_isRehearsal || !image || !image->Page) {
        return;
    }
    // A glyph at another size, while the right one waits for a later frame, is scaled.
    const bool isExact = isOnPixels && image->PixelSize == GlyphAtlas::KeptSize(pixelSize);
    const auto points = CornersOf(image->Area);
    const auto uvs = CornersOf(image->Uv);
    Quad& quad = Append(image->Page);
    quad.Shading = shading;
    for (std::size_t index = 0; index < points.size(); ++index) {
        const Vector2 position =
            isExact ? wholePixel + points[index] : ToScreen(pen + points[index] * (glyph.Size / image->PixelSize));
        quad.Corners[index] = {.Position = position, .Uv = uvs[index], .Tint = tint};
    }
}

Quad& DrawList::Append(const std::shared_ptr<const Bitmap>& texture) {
    std::vector<QuadBatch>& batches = _drawing.Batches;
    const auto accepts = [&](const QuadBatch& batch) {
        // Quads with and without a texture can share a batch, since `Textured` is set for each
        // quad. Only the last batch is tried, which keeps the painting order.
        return (batch.Texture == texture || !batch.Texture || !texture) && batch.Blur == 0 && batch.Clip == _state.Clip;
    };
    if (batches.empty() || !accepts(batches.back())) {
        batches.push_back({.Clip = _state.Clip, .First = _drawing.Quads.size()});
    }
    QuadBatch& batch = batches.back();
    if (!batch.Texture) {
        batch.Texture = texture;
    }
    ++batch.Count;
    return _drawing.Quads.emplace_back();
}

} // namespace Platform
