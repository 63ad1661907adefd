/*
 * Records a frame from the scenes' drawables and decides whether the display gets it. DrawFrame
 * has Record fill _next: Arrange makes a pass for each camera and a last one for the overlays, and
 * RecordPasses draws them. An incomplete frame is held back for a while, so that the last one
 * stays up; one that is presented is swapped into _shown. Nodes under rehearsal go into a second
 * drawing, _rehearsed, whose completeness moves the rehearsals on. Both drawings share the raster
 * and glyph caches, whose BeginFrame comes first.
 */
#include "platform/render/Renderer.h"

#include "platform/core/Log.h"
#include "platform/core/Sorting.h"
#include "platform/render/Drawable.h"
#include "platform/render/Rehearsal.h"
#include "platform/render/cameras/Camera.h"
#include "platform/render/cameras/VirtualCamera.h"
#include "platform/render/display/IDisplay.h"
#include "platform/render/display/Screen.h"
#include "platform/render/drawing/DrawList.h"
#include "platform/render/sprites/RasterCache.h"
#include "platform/render/sprites/Sprite.h"
#include "platform/render/text/FontLibrary.h"
#include "platform/render/text/GlyphAtlas.h"
#include "platform/scene/SceneManager.h"
#include "platform/tasks/MainLoop.h"

namespace Platform {
namespace {

/// The last frame stays up this long rather than one with holes where pictures are still being rasterised, or glyphs
/// rendered.
constexpr int MostFramesHeld = 24;
/// What the rasters kept for the next launch may take on disk: the backgrounds of thirty screens of the smallest phone,
/// or of six of the biggest, with the smaller pictures.
constexpr std::size_t MostBytesOnDisk = std::size_t{64} << 20;

/// A null camera stands for the overlays.
bool IsDrawnBy(const Drawable& drawable, const Camera* camera) {
    // A Camera drawable with no target matches the null camera, and so joins the overlays.
    switch (drawable.Space()) {
    case DrawSpace::World: return camera && camera->Sees(drawable.GetNode().EffectiveLayer());
    case DrawSpace::Camera: return drawable.TargetCamera() == camera;
    case DrawSpace::Overlay: break;
    }
    return !camera;
}

/// A pass that clears the screen to an opaque colour hides every pass before it, which need not be recorded.
std::span<const RenderPass> UnhiddenPasses(const std::vector<RenderPass>& passes) {
    // Searching from the back finds the last such pass, and base() points one past it, hence prev.
    // Of passes that are opaque, clear, opaque, clear, the last two are left.
    const auto clearing =
        std::find_if(passes.rbegin(), passes.rend(), [](const RenderPass& pass) { return pass.Background.A >= 1; });
    return {clearing == passes.rend() ? passes.begin() : std::prev(clearing.base()), passes.end()};
}

/// The strips along the screen's sides that the insets take.
std::array<Rect, 4> Bands(glm::ivec2 size, const Insets& insets) {
    // Here y runs upwards: on a screen 200 high, a top inset of 20 gives a band from 180 to 200.
    // The side bands run the full height and overlap the others at the corners.
    const Vector2 screen = size;
    return {Rect{0, screen.y - insets.Top, screen.x, insets.Top}, Rect{0, 0, screen.x, insets.Bottom},
            Rect{0, 0, insets.Left, screen.y}, Rect{screen.x - insets.Right, 0, insets.Right, screen.y}};
}

} // namespace

Renderer::Renderer(Handle<MainLoop> loop, Handle<SceneManager> scenes, Handle<IDisplay> display, Handle<Screen> screen)
    : _scenes(std::move(scenes)), _display(std::move(display)), _screen(std::move(screen)),
      _fonts(std::make_unique<FontLibrary>()), _glyphs(std::make_unique<GlyphAtlas>()),
      _rasters(std::make_unique<RasterCache>()), _drawPhase(loop->Join(FramePhase::Draw, [this] { DrawFrame(); })) {}

Renderer::~Renderer() = default;

Handle<Camera> Renderer::MainCamera() const {
    // Searched from the back, so the last main camera in the list wins.
    const auto found = std::find_if(_cameras.rbegin(), _cameras.rend(), std::mem_fn(&Camera::IsMain));
    return found == _cameras.rend() ? nullptr : *found;
}

Handle<VirtualCamera> Renderer::LiveVirtualCamera() const {
    VirtualCamera* live = nullptr;
    for (VirtualCamera* camera : _virtualCameras) {
        // The later of equals wins: priorities 1, 3, 3 give the second 3.
        live = !live || camera->Priority() >= live->Priority() ? camera : live;
    }
    return live;
}

bool Renderer::IsShowing() const {
    return _display->IsWatched();
}

std::vector<RenderPass> Renderer::Arrange(Stage stage) const {
    std::vector<Drawable*> drawables;
    for (const auto& root : _scenes->AllRoots()) {
        CollectDrawables(*root, drawables);
    }
    SortBackToFront(drawables);
    std::vector<RenderPass> passes;
    for (const Camera* camera : CamerasInOrder()) {
        passes.push_back(PassOf(camera, drawables, stage));
    }
    passes.push_back(PassOf(nullptr, drawables, stage));
    return passes;
}

Bitmap Renderer::Screenshot() {
    Record(_next, true);
    return _display->Capture(_next);
}

void Renderer::KeepRastersIn(std::filesystem::path folder) {
    _rasters->KeepOnDisk(std::move(folder), MostBytesOnDisk);
}

void Renderer::Prefetch(const Sprite& sprite, std::optional<Vector2> pixels) {
    if (_display->IsWatched()) {
        // The greater ratio is used, so that the picture has enough pixels both ways: 200 by 200
        // pixels for a sprite of 100 by 50 gives 2 and 4, so 4.
        const Vector2 scale = pixels.value_or(_screen->Size()) / sprite.Size();
        _rasters->Prefetch(sprite.Source(), std::max(scale.x, scale.y));
    }
}

void Renderer::DrawFrame() {
    _didPresent = false;
    _endedHold = 0;
    if (!_display->IsWatched()) {
        // Nothing is drawn while no one watches, so rehearsals are told that they are ready;
        // otherwise they would last until MostFrames.
        AdvanceRehearsals(true);
        return;
    }
    const bool isRehearsing = !_rehearsals.empty();
    Record(_next, false);
    // If all of them are waiting, _rehearsed was not recorded in this frame, but Advance then
    // returns without looking at the answer.
    if (isRehearsing) {
        AdvanceRehearsals(_rehearsed.IsComplete);
    }
    _incompleteFrames = _next.IsComplete ? 0 : _incompleteFrames + 1;
    // The count includes this frame: the 24th incomplete one in a row is still held, the 25th is
    // not.
    const bool isHeldBack = !_next.IsComplete && _incompleteFrames <= MostFramesHeld;
    _longestHold = isHeldBack ? std::max(_longestHold, _incompleteFrames) : _longestHold;
    // After three held frames, the frame that ends the hold reports 3 here and sets the count back
    // to 0.
    _endedHold = isHeldBack ? 0 : std::exchange(_heldFrames, 0);
    _heldFrames += isHeldBack ? 1 : 0;
    // Also set when the frame equals the one shown and is not presented, since the screen already
    // shows the same.
    if (_display->NeedsRepaint() || !isHeldBack) {
        _frameOnShow = _framesRecorded;
    }
    if (_display->NeedsRepaint() || (!isHeldBack && _next != _shown)) {
        std::swap(_shown, _next);
        _display->Present(_shown);
        _didPresent = true;
        _incompleteFramesShown += _shown.IsComplete ? 0 : 1;
        _rasters->DropPixelsHeldElsewhere([this](const auto& bitmap) { return _display->HoldsCopyOf(bitmap); });
    }
}

void Renderer::Record(Drawing& drawing, bool patient) {
    _rasters->BeginFrame(patient);
    _glyphs->BeginFrame(patient);
    const glm::ivec2 size = _display->Metrics().Size;
    DrawList list(drawing, size, *_rasters, *_glyphs, _screen->AllowsBlur());
    std::optional<DrawList> rehearsal;
    // all_of is true for an empty list, so there is no second drawing without rehearsals, nor
    // while all of them wait.
    if (!patient && !std::ranges::all_of(_rehearsals, &Rehearsal::IsWaiting)) {
        rehearsal.emplace(_rehearsed, size, *_rasters, *_glyphs, false);
    }
    if (!patient) {
        ++_framesRecorded;
        list.ShowNewPartsWhole(_framesRecorded, _frameOnShow);
    }
    if (!_rehearsals.empty()) {
        list.KeepRehearsedOut(rehearsal ? &*rehearsal : nullptr);
    }
    if (rehearsal) {
        rehearsal->ShowNewPartsWhole(_framesRecorded, _frameOnShow);
    }
    RecordPasses(list, Arrange(Stage::Shown));
    if (rehearsal) {
        RecordPasses(*rehearsal, Arrange(Stage::Rehearsed));
    }
    const DisplayMetrics& metrics = _display->Metrics();
    if (metrics.IsObscuredSimulated) {
        for (const Rect& band : Bands(metrics.Size, metrics.Obscured)) {
            if (!band.IsEmpty()) {
                list.AddBox(band, Color::Black());
            }
        }
    }
}

void Renderer::RecordPasses(DrawList& list, const std::vector<RenderPass>& passes) {
    for (const RenderPass& pass : UnhiddenPasses(passes)) {
        list.AddBox(Rect::Between({}, list.ScreenSize()), pass.Background);
        for (const RenderPass::Item& item : pass.Items) {
            LogFailures([&] { item.Drawn->Render(list, pass.ViewOf(item)); });
        }
    }
}

void Renderer::AdvanceRehearsals(bool isReady) {
    // Goes through a copy, since Advance can destroy a rehearsal, which then takes itself off the
    // renderer.
    for (Rehearsal* rehearsal : std::vector(_rehearsals)) {
        rehearsal->Advance(isReady);
    }
}

std::vector<const Camera*> Renderer::CamerasInOrder() const {
    std::vector<const Camera*> byDepth(_cameras.begin(), _cameras.end());
    StableSortBy(byDepth, &Camera::Depth);
    std::vector<const Camera*> ordered = byDepth;
    for (const Camera* base : byDepth) {
        // Inserting right after the base, in reverse, gives stack order: for X, Y stacked on A,
        // first A Y, then A X Y. A base stacked on itself is skipped, since erasing it would leave
        // no place to insert at; a camera that is not in the list is not inserted.
        for (const Handle<Camera>& stacked : base->Stack() | std::views::reverse) {
            if (stacked.Get() != base && std::erase(ordered, stacked.Get()) > 0) {
                ordered.insert(std::ranges::find(ordered, base) + 1, stacked.Get());
            }
        }
    }
    return ordered;
}

RenderPass Renderer::PassOf(const Camera* camera, const std::vector<Drawable*>& drawables, Stage stage) const {
    const bool isRehearsing = !_rehearsals.empty();
    const auto stageOf = [&](const Node& node) {
        return isRehearsing && Rehearsal::IsUnderRehearsal(node) ? Stage::Rehearsed : Stage::Shown;
    };
    const Stage cameraStage = camera ? stageOf(camera->GetNode()) : Stage::Shown;
    RenderPass pass{.ScreenView = {.ScreenSize = _screen->Size()}};
    if (camera) {
        // A camera that is being rehearsed clears nothing on the screen, nor one that is shown off it.
        pass.Background = cameraStage == stage ? camera->Background() : Color{};
        pass.WorldView = camera->View();
        pass.WorldView.LightTint = _globals.GetColor(GlobalTintName, Color::White());
        pass.WorldView.LightWash = _globals.GetColor(GlobalWashName);
    }
    for (Drawable* drawable : drawables) {
        // Whatever a rehearsed camera draws is rehearsed too; under other cameras and in the
        // overlays, the drawable's own node decides.
        const Stage drawn = cameraStage == Stage::Rehearsed ? cameraStage : stageOf(drawable->GetNode());
        if (drawn == stage && IsDrawnBy(*drawable, camera)) {
            pass.Items.push_back({drawable, drawable->Space() == DrawSpace::World});
        }
    }
    return pass;
}

} // namespace Platform
