/*
 * Paints a drawing with OpenGL: it uploads all quads at once, then draws batch by batch, setting
 * each one's texture and clip. A batch with a blur copies the screen painted so far, shrinks and
 * blurs the copy in scratch textures, and draws with the result. The sharp and the blurred picture
 * are remembered with the quads, batches and texture revisions that made them, so a later frame
 * with the same beginning can start at the blur. The methods share the state of one OpenGL
 * context, so bound buffers, program, frame buffer and texture carry over from one to the next.
 */
#include "platform/render/painting/GlPainter.h"

#include "platform/render/painting/BlurPlan.h"
#include "platform/render/painting/GlFunctions.h"
#include "platform/render/painting/GlShaders.h"

#include <cstring>

namespace Platform {
namespace {

struct Attribute {
    const char* Name;
    int Count;
    GLenum Type;
    std::size_t Offset;
};

constexpr std::size_t ShadingOffset = sizeof(QuadCorner);
// An entry's index is its attribute location in both programs. Some entries read neighbouring
// fields as one vector: `aPlace` takes `Uv` and `Local`, `aOutline` takes `HalfSize`, `Softness`
// and `Band`, and `aColoring` takes `Saturation` and `Textured`. Reordering those fields would
// break them.
constexpr std::array<Attribute, 7> Attributes{{
    {"aPosition", 2, GL_FLOAT, offsetof(QuadCorner, Position)},
    {"aPlace", 4, GL_FLOAT, offsetof(QuadCorner, Uv)},
    {"aTint", 4, GL_UNSIGNED_BYTE, offsetof(QuadCorner, Tint)},
    {"aRadii", 4, GL_FLOAT, ShadingOffset + offsetof(QuadShading, Radii)},
    {"aOutline", 4, GL_FLOAT, ShadingOffset + offsetof(QuadShading, HalfSize)},
    {"aColoring", 2, GL_FLOAT, ShadingOffset + offsetof(QuadShading, Saturation)},
    {"aWash", 4, GL_UNSIGNED_BYTE, ShadingOffset + offsetof(QuadShading, Wash)},
}};

// Two triangles that share the diagonal from corner 0 to corner 2.
constexpr std::array<GLuint, 6> CornersOfTriangles{0, 1, 2, 0, 2, 3};

/// Whether the batch is one opaque quad over the whole screen, so that nothing drawn before it shows.
bool CoversScreen(const Drawing& drawing, const QuadBatch& batch) {
    return batch.Count == 1 && batch.Clip == ClipArea{.Bounds = Rect::Between({}, drawing.Size)} &&
           CoversScreen(drawing.Quads[batch.First], drawing.Size);
}

/// As a popup draws: a translucent screen, a blur of it by `blur` pixels, and another translucent screen over that.
Drawing WarmingDrawing(glm::ivec2 size, float blur) {
    const Vector2 screen(size);
    constexpr std::array<Vector2, 4> Places{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    Quad quad;
    for (std::size_t index = 0; index < Places.size(); ++index) {
        // An alpha of 128 keeps the quad from counting as covering the screen, so the sharp
        // backdrop is painted too.
        quad.Corners[index] = {.Position = Places[index] * screen, .Uv = Places[index], .Tint = {128, 128, 128, 128}};
    }
    const ClipArea all{.Bounds = Rect::Between({}, screen)};
    return {.Size = size,
            .Quads = {quad, quad, quad},
            .Batches = {{.Clip = all, .First = 0, .Count = 1},
                        {.Blur = blur, .Clip = all, .First = 1, .Count = 1},
                        {.Clip = all, .First = 2, .Count = 1}}};
}

/// The revision of each batch's texture, or 0 for none.
std::vector<int> TextureRevisions(std::span<const QuadBatch> batches) {
    // Batches compare textures by pointer, which misses a bitmap whose pixels changed in place;
    // its revision tells.
    std::vector<int> revisions;
    revisions.reserve(batches.size());
    for (const QuadBatch& batch : batches) {
        revisions.push_back(batch.Texture ? batch.Texture->Revision : 0);
    }
    return revisions;
}

} // namespace

GlPainter::GlPainter() : _gl(std::make_unique<GlFunctions>()) {
    // On some platforms a function's address is returned even when the driver does not support it,
    // so finding the pointers is not enough.
    if (!SDL_GL_ExtensionSupported("GL_ARB_framebuffer_object")) {
        throw NotSupportedError("The graphics driver has no frame buffers");
    }
    _quadProgram = Link(GlShaders::Quads);
    _blurProgram = Link(GlShaders::Blur);
    _gl->GenFramebuffers(1, &_frameBuffer);
    DescribeVertices();
    // Colours are premultiplied, so the source is added as it is. One with no alpha only adds
    // light.
    _gl->BlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _gl->Enable(GL_BLEND);
}

// Defined here because `unique_ptr` needs the complete `GlFunctions` to delete it.
GlPainter::~GlPainter() = default;

void GlPainter::Paint(const Drawing& drawing) {
    if (std::ranges::none_of(drawing.Batches, [](const QuadBatch& batch) { return batch.Blur > 0; })) {
        // The backdrop's batches share ownership of their bitmaps. Letting go of them before
        // `ForgetFreedBitmaps` allows their textures to be deleted in this same frame.
        _backdrop = {};
    }
    ForgetFreedBitmaps();
    Upload(drawing);
    AimAtScreen(drawing.Size);
    // The scissor also limits `Clear`, so it is opened to the whole screen first.
    SetClip({.Bounds = Rect::Between({}, drawing.Size)});
    _gl->ClearColor(0, 0, 0, 1);
    _gl->Clear(GL_COLOR_BUFFER_BIT);
    const std::size_t firstShown = FirstShownBatch(drawing);
    // The sharp picture need not be put back when the blur's quad hides all of it and its blurred
    // copy is ready at the same deviation.
    const bool hidesBackdrop = firstShown > 0 && CoversScreen(drawing, drawing.Batches[firstShown]) &&
                               _backdrop.Deviation == drawing.Batches[firstShown].Blur;
    if (firstShown > 0 && !hidesBackdrop) {
        PaintSharpBackdrop(drawing);
    }
    for (std::size_t index = firstShown; index < drawing.Batches.size(); ++index) {
        const QuadBatch& batch = drawing.Batches[index];
        if (batch.Blur > 0) {
            BindBlurredScreen(drawing, index);
        } else if (batch.Texture) {
            Bind(batch.Texture);
        }
        SetClip(batch.Clip);
        DrawQuads(batch.First, batch.Count);
    }
}

Bitmap GlPainter::ReadPixels(glm::ivec2 size) {
    Bitmap bitmap(size.x, size.y);
    _gl->ReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels.data());
    // OpenGL returns the bottom row first.
    bitmap.FlipVertically();
    return bitmap;
}

// True when `Bind` would find the texture up to date and upload nothing.
bool GlPainter::HoldsCopyOf(const std::shared_ptr<const Bitmap>& bitmap) const {
    const auto found = _textures.find(bitmap);
    return found != _textures.end() && found->second.Revision == bitmap->Revision;
}

void GlPainter::WarmUp(glm::ivec2 size) {
    // Blurring anew, then painting from the kept backdrop, then widening the blur: each takes its own shaders.
    Paint(WarmingDrawing(size, 2));
    Paint(WarmingDrawing(size, 2));
    // A deviation of 2 halves once and reaches 3 pixels. 40 becomes 20, 10, 5, then 2.5 after four
    // halvings, and its reach of 8 is cut to 7. The quads before the blur are unchanged, so this
    // starts from the kept sharp picture.
    Paint(WarmingDrawing(size, 40));
    // The backdrop refers to scratch textures by id, so it must be forgotten along with them.
    _backdrop = {};
    // Until a popup needs them, their memory is better spent elsewhere. The last pass's target is still attached.
    _gl->BindFramebuffer(GL_FRAMEBUFFER, _frameBuffer);
    // A texture deleted while attached to a frame buffer that is not bound keeps its memory, so it
    // is detached first.
    _gl->FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    _gl->BindFramebuffer(GL_FRAMEBUFFER, 0);
    for (auto& [index, texture] : _scratch) {
        _gl->DeleteTextures(1, &texture.Id);
    }
    // With the entries gone, the next blur creates its textures afresh.
    _scratch.clear();
}

// Builds a program from the shared vertex shader and the given fragment shader. A shader that does
// not compile makes the link fail, so the one check below covers both steps.
unsigned GlPainter::Link(const char* fragmentSource) {
    const GLuint program = _gl->CreateProgram();
    for (const auto& [kind, source] :
         {std::pair{GL_VERTEX_SHADER, GlShaders::Vertex}, {GL_FRAGMENT_SHADER, fragmentSource}}) {
        const GLuint shader = _gl->CreateShader(kind);
        _gl->ShaderSource(shader, 1, &source, nullptr);
        _gl->CompileShader(shader);
        _gl->AttachShader(program, shader);
    }
    for (GLuint index = 0; index < Attributes.size(); ++index) {
        // Locations take effect only at linking, so they are set before it. Being the same in both
        // programs, they let one description of the vertices serve both.
        _gl->BindAttribLocation(program, index, Attributes[index].Name);
    }
    _gl->LinkProgram(program);
    GLint isLinked = 0;
    _gl->GetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        std::array<char, 1024> complaint{};
        _gl->GetProgramInfoLog(program, complaint.size(), nullptr, complaint.data());
        throw NotSupportedError(std::string("The graphics driver refused a shader: ") + complaint.data());
    }
    return program;
}

// Creates the two buffers and leaves them bound, as `Upload` and `DrawQuads` rely on that. The
// vertex buffer must be bound before the attributes are described, because each pointer refers to
// the buffer bound at the time.
void GlPainter::DescribeVertices() {
    for (const GLenum target : {GL_ARRAY_BUFFER, GL_ELEMENT_ARRAY_BUFFER}) {
        GLuint buffer = 0;
        _gl->GenBuffers(1, &buffer);
        _gl->BindBuffer(target, buffer);
    }
    for (GLuint index = 0; index < Attributes.size(); ++index) {
        const Attribute& attribute = Attributes[index];
        _gl->EnableVertexAttribArray(index);
        // Byte attributes are normalised, so a tint of 255 reaches the shader as 1.
        _gl->VertexAttribPointer(index, attribute.Count, attribute.Type, attribute.Type != GL_FLOAT, sizeof(Vertex),
                                 reinterpret_cast<const void*>(attribute.Offset));
    }
}

void GlPainter::Upload(const Drawing& drawing) {
    _vertices.clear();
    for (const Quad& quad : drawing.Quads) {
        for (const QuadCorner& corner : quad.Corners) {
            // The shading is repeated at each of the four corners, since every attribute is read
            // per vertex.
            _vertices.push_back({corner, quad.Shading});
        }
    }
    // One more quad, over the whole target, for the passes of a blur.
    for (const Vector2 corner : {Vector2{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
        // This quad's index is `drawing.Quads.size()`. Its corners run from 0 to 1, so whoever
        // draws it sets the program's `screen` to 1 by 1.
        _vertices.push_back({{.Position = corner, .Uv = corner}});
    }
    _gl->BufferData(GL_ARRAY_BUFFER, std::ssize(_vertices) * GLsizeiptr{sizeof(Vertex)}, _vertices.data(),
                    GL_STREAM_DRAW);

    // The indices depend only on the number of quads, so they are rebuilt only when too few, with
    // room to spare. Ten quads and the extra one need 11: the first upload makes 22, enough for up
    // to 21 quads, and a drawing of 22 makes 46.
    if (_indexedQuads <= drawing.Quads.size()) {
        _indexedQuads = 2 * (drawing.Quads.size() + 1);
        std::vector<GLuint> indices;
        for (GLuint quad = 0; quad < _indexedQuads; ++quad) {
            for (const GLuint corner : CornersOfTriangles) {
                // Quad 2 gets 8, 9, 10 and 8, 10, 11.
                indices.push_back(4 * quad + corner);
            }
        }
        _gl->BufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * GLsizeiptr{sizeof(GLuint)}, indices.data(),
                        GL_STATIC_DRAW);
    }
}

void GlPainter::DrawQuads(std::size_t first, std::size_t count) {
    // The last argument is an offset in bytes into the index buffer: quad 3 starts at 3 * 24 = 72.
    _gl->DrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * CornersOfTriangles.size()), GL_UNSIGNED_INT,
                      reinterpret_cast<const void*>(first * sizeof(CornersOfTriangles)));
}

// Undoes what the blur program's passes change: frame buffer, viewport, scissor test and program.
// `SetClip` must come after it, as uniforms go to the program in use.
void GlPainter::AimAtScreen(glm::ivec2 size) {
    _gl->BindFramebuffer(GL_FRAMEBUFFER, 0);
    _gl->Viewport(0, 0, size.x, size.y);
    _gl->Enable(GL_SCISSOR_TEST);
    _gl->UseProgram(_quadProgram);
    _gl->Uniform2f(_gl->GetUniformLocation(_quadProgram, "screen"), static_cast<float>(size.x),
                   static_cast<float>(size.y));
}

void GlPainter::SetClip(const ClipArea& clip) {
    const glm::ivec4 bounds(clip.Bounds.Min(), clip.Bounds.Size());
    _gl->Scissor(bounds.x, bounds.y, bounds.z, bounds.w);
    // The shader takes the mask as its centre and half its size.
    const Vector4 mask(clip.Mask.Center(), clip.Mask.Size() / 2.0F);
    _gl->Uniform4f(_gl->GetUniformLocation(_quadProgram, "mask"), mask.x, mask.y, mask.z, mask.w);
    _gl->Uniform1f(_gl->GetUniformLocation(_quadProgram, "maskRadius"), clip.MaskRadius);
}

void GlPainter::Bind(const std::shared_ptr<const Bitmap>& bitmap) {
    Texture& texture = _textures[bitmap];
    // Pixels are uploaded only when the revision differs from the one last copied, so a change to
    // a bitmap shows only with a new revision.
    if (std::exchange(texture.Revision, bitmap->Revision) != bitmap->Revision) {
        Fill(texture, {bitmap->Width, bitmap->Height}, bitmap->Pixels.data(), bitmap->IsGray);
    }
    _gl->BindTexture(GL_TEXTURE_2D, texture.Id);
}

// Replaces the texture's whole storage, creating its id on first use. Null `pixels` only reserves
// the memory and leaves the contents undefined.
void GlPainter::Fill(Texture& texture, glm::ivec2 size, const Pixel* pixels, bool isGray) {
    if (texture.Id == 0) {
        _gl->GenTextures(1, &texture.Id);
    }
    texture.Size = size;
    _gl->BindTexture(GL_TEXTURE_2D, texture.Id);
    // The default filter expects mipmaps, and without them the texture would be incomplete.
    _gl->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    _gl->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    _gl->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Intensity spreads its one channel over all four, as a gray bitmap has them.
    _gl->TexImage2D(GL_TEXTURE_2D, 0, isGray ? GL_INTENSITY8 : GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels);
}

// Number 0 holds the sharp screen and the later ones the targets of the blur's passes. A change of
// size keeps the id but loses the picture.
GlPainter::Texture& GlPainter::BindScratch(std::size_t index, glm::ivec2 size) {
    Texture& texture = _scratch[index];
    if (texture.Size != size) {
        Fill(texture, size, nullptr);
    }
    _gl->BindTexture(GL_TEXTURE_2D, texture.Id);
    return texture;
}

void GlPainter::BindBlurredScreen(const Drawing& drawing, std::size_t batch) {
    const float deviation = drawing.Batches[batch].Blur;
    const bool isLastBackdrop = IsLastBackdrop(drawing, batch);
    // Same picture, same deviation: the kept result will do.
    if (isLastBackdrop && _backdrop.Deviation == deviation) {
        _gl->BindTexture(GL_TEXTURE_2D, _backdrop.Blurred);
        return;
    }
    const BlurPlan plan(deviation);
    const auto uniform = [&](const char* name) { return _gl->GetUniformLocation(_blurProgram, name); };
    std::size_t passes = 0;
    // For the last backdrop, scratch 0 has the right size and still holds the sharp picture, so
    // nothing is copied.
    Texture source = BindScratch(passes, drawing.Size);
    if (!isLastBackdrop) {
        // Reads from the bound frame buffer, so it must run while that is still the screen, with
        // the earlier batches already painted.
        _gl->CopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, drawing.Size.x, drawing.Size.y);
        RememberBackdrop(drawing, batch, source.Id);
    }

    // The last batch's clip would otherwise cut into the scratch targets.
    _gl->Disable(GL_SCISSOR_TEST);
    _gl->BindFramebuffer(GL_FRAMEBUFFER, _frameBuffer);
    _gl->UseProgram(_blurProgram);
    _gl->Uniform2f(uniform("screen"), 1, 1);
    _gl->Uniform1f(uniform("deviation"), plan.Deviation);
    // Draws `source` into the next scratch texture, which then becomes the source of the following
    // pass.
    const auto pass = [&](glm::ivec2 size, Vector2 direction) {
        const Texture target = BindScratch(++passes, size);
        _gl->FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.Id, 0);
        _gl->Viewport(0, 0, size.x, size.y);
        // `BindScratch` has just bound the target, so the source is bound after it; otherwise the
        // pass would read the texture it draws to.
        _gl->BindTexture(GL_TEXTURE_2D, std::exchange(source, target).Id);
        // One pixel in texture coordinates: for a width of 640 going across, (1/640, 0).
        const Vector2 stride = direction / Vector2(size);
        _gl->Uniform2f(uniform("stride"), stride.x, stride.y);
        _gl->Uniform1f(uniform("reach"), direction == Vector2(0) ? 0 : plan.Reach);
        DrawQuads(drawing.Quads.size(), 1);
    };
    for (int step = 0; step < plan.Halvings; ++step) {
        // With no reach, the pass only resamples, and linear filtering mixes neighbouring pixels
        // as it shrinks. Four halvings take 1280 by 720 to 80 by 45; `max` keeps a thin side from
        // reaching 0.
        pass(glm::max(source.Size / 2, 1), {0, 0});
    }
    // Blurring across and then up gives the effect of a square blur with far fewer samples.
    pass(source.Size, {1, 0});
    pass(source.Size, {0, 1});

    AimAtScreen(drawing.Size);
    _gl->BindTexture(GL_TEXTURE_2D, source.Id);
    _backdrop.Deviation = deviation;
    _backdrop.Blurred = source.Id;
}

/// Equal drawings give equal pixels, so the same quads before a blur leave the same picture to blur.
bool GlPainter::IsLastBackdrop(const Drawing& drawing, std::size_t batch) const {
    const std::size_t quads = drawing.Batches[batch].First;
    const std::span<const QuadBatch> before(drawing.Batches.data(), batch);
    // A `Sharp` of 0 means that nothing is remembered. With no quads the comparison is skipped,
    // since `data()` may then be null.
    return _backdrop.Sharp != 0 && _backdrop.Size == drawing.Size && _backdrop.Quads.size() == quads &&
           std::ranges::equal(_backdrop.Batches, before) && _backdrop.Revisions == TextureRevisions(before) &&
           (quads == 0 || std::memcmp(_backdrop.Quads.data(), drawing.Quads.data(), quads * sizeof(Quad)) == 0);
}

/// Under a popup, what lies behind it is the same on most frames; once its picture is kept, what it was painted from
/// need not be painted again.
std::size_t GlPainter::FirstShownBatch(const Drawing& drawing) const {
    // Goes from the back because the latest matching blur saves the most painting.
    for (std::size_t index = drawing.Batches.size(); index-- > 0;) {
        if (drawing.Batches[index].Blur > 0 && IsLastBackdrop(drawing, index)) {
            return index;
        }
    }
    return 0;
}

/// Puts back on the screen what was there before the blur, as it was.
void GlPainter::PaintSharpBackdrop(const Drawing& drawing) {
    const auto uniform = [&](const char* name) { return _gl->GetUniformLocation(_blurProgram, name); };
    _gl->Disable(GL_SCISSOR_TEST);
    _gl->UseProgram(_blurProgram);
    _gl->Uniform2f(uniform("screen"), 1, 1);
    _gl->Uniform1f(uniform("deviation"), 1);
    // A reach of 0 copies the picture without blurring it.
    _gl->Uniform1f(uniform("reach"), 0);
    _gl->BindTexture(GL_TEXTURE_2D, _backdrop.Sharp);
    DrawQuads(drawing.Quads.size(), 1);
    AimAtScreen(drawing.Size);
}

// Keeps copies, as the drawing may change after this frame. The copied batches keep their bitmaps
// alive, so a matching pointer cannot belong to a new bitmap at an old address.
void GlPainter::RememberBackdrop(const Drawing& drawing, std::size_t batch, unsigned sharp) {
    const auto quads = static_cast<std::ptrdiff_t>(drawing.Batches[batch].First);
    _backdrop.Size = drawing.Size;
    _backdrop.Quads.assign(drawing.Quads.begin(), drawing.Quads.begin() + quads);
    _backdrop.Batches.assign(drawing.Batches.begin(), drawing.Batches.begin() + static_cast<std::ptrdiff_t>(batch));
    _backdrop.Revisions = TextureRevisions(_backdrop.Batches);
    _backdrop.Sharp = sharp;
}

// The keys do not keep bitmaps alive, so an expired one marks a texture that nothing can ask for
// again.
void GlPainter::ForgetFreedBitmaps() {
    for (auto entry = _textures.begin(); entry != _textures.end();) {
        if (entry->first.expired()) {
            _gl->DeleteTextures(1, &entry->second.Id);
            entry = _textures.erase(entry);
        } else {
            ++entry;
        }
    }
}

} // namespace Platform
