#pragma once

#include "platform/render/drawing/Drawing.h"

#include <map>

namespace Platform {

struct GlFunctions;

/// Paints drawings with the current OpenGL context, which frees what the painter made when it goes.
class GlPainter {
public:
    /// Throws `NotSupportedError` when the driver is not up to it.
    GlPainter();
    ~GlPainter();

    void Paint(const Drawing& drawing);
    /// What `Paint` left in the back buffer.
    Bitmap ReadPixels(glm::ivec2 size);
    /// Whether the bitmap, as it is now, has been uploaded; it stays so while the bitmap lives.
    bool HoldsCopyOf(const std::shared_ptr<const Bitmap>& bitmap) const;
    /// Blurs a screen of that size out of sight, so that the driver prepares its shaders for it: the first popup's
    /// frame would otherwise wait for them. Leaves the back buffer undefined, as a swap does.
    void WarmUp(glm::ivec2 size);

private:
    struct Vertex {
        QuadCorner Corner;
        QuadShading Shading;
    };
    struct Texture {
        unsigned Id = 0;
        glm::ivec2 Size{};
        int Revision = -1;
    };
    /// What was drawn before the last blur, as it was and blurred: a popup over a still screen paints it once.
    struct Backdrop {
        glm::ivec2 Size{};
        std::vector<Quad> Quads;
        std::vector<QuadBatch> Batches;
        /// A texture can change its pixels in place, as the glyph atlas does; its revision tells.
        std::vector<int> Revisions;
        unsigned Sharp = 0;
        float Deviation = 0;
        unsigned Blurred = 0;
    };

    unsigned Link(const char* fragmentSource);
    void DescribeVertices();
    void Upload(const Drawing& drawing);
    void DrawQuads(std::size_t first, std::size_t count);
    void AimAtScreen(glm::ivec2 size);
    void SetClip(const ClipArea& clip);
    void Bind(const std::shared_ptr<const Bitmap>& bitmap);
    void Fill(Texture& texture, glm::ivec2 size, const Pixel* pixels, bool isGray = false);
    Texture& BindScratch(std::size_t index, glm::ivec2 size);
    void BindBlurredScreen(const Drawing& drawing, std::size_t batch);
    bool IsLastBackdrop(const Drawing& drawing, std::size_t batch) const;
    std::size_t FirstShownBatch(const Drawing& drawing) const;
    void PaintSharpBackdrop(const Drawing& drawing);
    void RememberBackdrop(const Drawing& drawing, std::size_t batch, unsigned sharp);
    void ForgetFreedBitmaps();

    std::unique_ptr<GlFunctions> _gl;
    unsigned _quadProgram = 0;
    unsigned _blurProgram = 0;
    unsigned _frameBuffer = 0;
    std::size_t _indexedQuads = 0;
    std::vector<Vertex> _vertices;
    std::map<std::weak_ptr<const Bitmap>, Texture, std::owner_less<>> _textures;
    std::map<std::size_t, Texture> _scratch;
    Backdrop _backdrop;
};

} // namespace Platform
