#pragma once

#include "platform/render/drawing/Drawing.h"
#include "platform/render/drawing/Paint.h"
#include "platform/render/drawing/PartFrames.h"

#include <span>

namespace Platform {

class GlyphAtlas;
class Material;
class Node;
class RasterCache;
class Sprite;
class TextLayout;
struct PlacedGlyph;

/// Records what a frame shows, back to front. Rectangles and distances are in the units of the current transform;
/// the list works out the pixels, leaves out what cannot be seen and batches by texture.
class DrawList {
    struct State {
        glm::mat3 Transform{1};
        float PixelsPerUnit = 1;
        /// Neither turned, mirrored nor in perspective, so edges can be put on whole pixels.
        bool IsUpright = true;
        Color Tint = Color::White();
        Color Wash;
        float Saturation = 1;
        ClipArea Clip;
    };

public:
    /// Puts back the transform, tint, wash, saturation and clip when it ends.
    class [[nodiscard]] Scope {
    public:
        explicit Scope(DrawList& list) : _list(list), _saved(list._state) {}
        Scope(const Scope&) = delete;
        ~Scope() { _list._state = _saved; }

    private:
        DrawList& _list;
        State _saved;
    };

    /// Empties `drawing` and records into it.
    DrawList(Drawing& drawing, glm::ivec2 screenSize, RasterCache& rasters, GlyphAtlas& glyphs, bool allowBlur = true);

    Scope Save() { return Scope(*this); }
    glm::ivec2 ScreenSize() const { return _drawing.Size; }

    /// Leaves out what is being rehearsed, and sends it to `rehearsal` if there is one: that list draws nothing but
    /// asks for every picture and glyph that it would show, however transparent, and is complete once none is missing.
    /// What lies out of sight, beside the screen or clipped, is made ahead as in any list.
    void KeepRehearsedOut(DrawList* rehearsal);
    /// Where to draw the node: this list; the rehearsal, in this list's state, when the node is being rehearsed; or
    /// nowhere, when it is but nothing rehearses it.
    DrawList* For(const Node& node);
    /// As `For`, for a node that a drawable on `owner`, above it, draws: the node is rehearsed when it, or one between
    /// it and the owner, is. Whether the owner is, the caller has asked already.
    DrawList* For(const Node& node, const Node& owner);
    /// Where a part of the screen begins in the list, and whether the frame on show drew it.
    struct PartStart {
        bool IsOnShow = true;
        /// In view for the first time, where the frame on show drew what it lies in.
        bool IsNew = false;
        std::size_t Quads = 0;
        std::size_t Batches = 0;
        std::size_t LastBatchCount = 0;
        std::shared_ptr<const Bitmap> LastBatchTexture;
        bool WasComplete = true;
        int Covered = 0;
    };

    /// Numbers this hurried frame, and names the one on show, so that a part that comes into view lacking a picture or
    /// a glyph is left out rather than the frame held: the screen around it goes on, and it shows once whole, or after
    /// `Rehearsal::MostFrames`. Until this is called, every part is drawn as it is.
    void ShowNewPartsWhole(std::uint64_t frame, std::uint64_t frameOnShow);
    /// Whether the frame on show drew the part.
    bool IsOnShow(const PartFrames& part) const;
    /// Before drawing a part: `mayLeaveOut` when it lies in what the frame on show drew, and is small enough that
    /// the screen can go on without it. A bigger one would uncover what the screen showed before: it holds the frame.
    PartStart BeginPart(PartFrames& part, bool mayLeaveOut);
    /// After drawing it: leaves it out if it is new and not whole, and may still wait.
    void EndPart(PartFrames& part, const PartStart& start);
    /// From the plane z = 0 of what is drawn next to screen pixels. It replaces the transform before it.
    void SetTransform(const Matrix& localToScreen);
    /// Multiplies everything drawn next, on top of earlier tints.
    void Tint(Color tint);
    void Fade(float opacity) { _state.Tint.A *= opacity; }
    /// Mixes everything drawn next towards a colour, by that colour's opacity.
    void Wash(Color wash);
    void Saturate(float saturation) { _state.Saturation *= saturation; }
    /// The material's tint, wash and saturation.
    void Apply(const Material& material);
    /// Narrows drawing to the rectangle (when turned, to its bounds on screen).
    void Clip(const Rect& rect, float radius = 0);

    float PixelsPerUnit() const { return _state.PixelsPerUnit; }
    bool IsVisible(const Rect& rect) const;
    /// Of a size, and at a place, that could be drawn, whether it shows or not.
    bool IsPlaced(const Rect& rect) const;
    /// Placed where the clip lets it show, however transparent.
    bool IsInClip(const Rect& rect) const;

    /// A rectangle, plain or rounded, solid, outlined or soft.
    void AddBox(const Rect& rect, const Paint& paint, const BoxStyle& style = {});
    /// A rectangle with rounded holes in it, like the tutorial's dim layer.
    void AddBoxWithHoles(const Rect& rect, Color color, std::span<const Rect> holes, float radius);
    void AddSprite(const Sprite& sprite, const Rect& rect, const Paint& paint = {}, const SpriteStyle& style = {});
    /// Stretches only the sprite's middle. `borderScale` is the size in units of one of its pixels.
    void AddNineSlice(const Sprite& sprite, const Rect& rect, const Paint& paint = {}, float borderScale = 1);
    /// `topLeft` is the corner of the box that the text was laid out in.
    void AddText(const TextLayout& text, Vector2 topLeft, const TextPaint& paint = {});
    /// Blurs what has been drawn behind the rectangle. `radius` is about how far detail is smeared.
    void AddBlur(const Rect& rect, float radius, const CornerRadii& radii = {});

private:
    struct Patch;

    Vector2 ToScreen(Vector2 point) const;
    Rect ScreenBounds(const Rect& rect) const;
    Rect SnappedToPixels(const Rect& rect) const;
    QuadShading PlainShading() const;
    QuadShading OutlinedShading(const Rect& rect, const CornerRadii& radii) const;
    /// A sprite (not a nine-slice) that is out of sight or transparent is made ahead, so that it is ready when it comes
    /// into view: a character waiting beside the stage, a picture about to fade in.
    void Foresee(const Sprite& sprite, const Rect& rect, float pixelsPerSpritePixel);
    std::shared_ptr<const Bitmap> RasterOf(const Sprite& sprite, float pixelsPerSpritePixel);

    void AddFilled(const Patch& patch, const Rect& area, const PartialFill& fill);
    void AddSectors(const Patch& patch, const Rect& area, const PartialFill& fill);
    void AddOutline(const Patch& patch, const Rect& area);
    void AddQuad(const Patch& patch, const std::array<Vector2, 4>& points);
    void DropWhatTheLastQuadHides();
    /// Marks the part as drawn on the screen in this frame.
    void Stamp(PartFrames& part) const;
    /// Notes that the part waits in this frame, and tells whether it may.
    bool Waits(PartFrames& part) const;
    void LeaveOut(const PartStart& start);
    void AddGlyphs(const TextLayout& text, Vector2 topLeft, const TextPaint& paint, std::optional<Color> silhouette);
    void AddGlyph(const PlacedGlyph& glyph, Vector2 pen, Pixel tint, const QuadShading& shading);
    Quad& Append(const std::shared_ptr<const Bitmap>& texture);

    Drawing& _drawing;
    RasterCache& _rasters;
    GlyphAtlas& _glyphs;
    bool _allowBlur;
    bool _keepsRehearsedOut = false;
    bool _isRehearsal = false;
    DrawList* _rehearsalList = nullptr;
    std::uint64_t _frame = 0;
    std::uint64_t _frameOnShow = 0;
    /// How often an opaque box over the screen has dropped what was drawn before it, which no part can give back.
    int _covered = 0;
    State _state;
};

} // namespace Platform
