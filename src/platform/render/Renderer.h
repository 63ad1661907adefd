#pragma once

#include "platform/core/Handle.h"
#include "platform/core/Subscription.h"
#include "platform/render/cameras/CameraView.h"
#include "platform/render/drawing/Drawing.h"
#include "platform/render/drawing/Material.h"

#include <filesystem>

namespace Platform {

class Camera;
class DrawList;
class Drawable;
class FontLibrary;
class GlyphAtlas;
class IDisplay;
class MainLoop;
class RasterCache;
class Rehearsal;
class SceneManager;
class Screen;
class Sprite;
class VirtualCamera;

/// What one camera shows, or the overlays, back to front. It holds until the scene next changes.
struct RenderPass {
    struct Item {
        Drawable* Drawn;
        bool IsInWorld;
    };

    const CameraView& ViewOf(const Item& item) const { return item.IsInWorld ? WorldView : ScreenView; }

    Color Background;
    CameraView WorldView;
    CameraView ScreenView;
    std::vector<Item> Items;
};

/// Records the scenes at the end of every frame, and presents the result if it differs from what is on show.
class Renderer final : public Object {
public:
    /// Global colours that light the world: the first multiplies, the second is mixed in by its opacity.
    static constexpr std::string_view GlobalTintName = "DM_GlobalTintColor";
    static constexpr std::string_view GlobalWashName = "DM_GlobalLerpColor";

    Renderer(Handle<MainLoop> loop, Handle<SceneManager> scenes, Handle<IDisplay> display, Handle<Screen> screen);
    ~Renderer() override;

    FontLibrary& Fonts() const { return *_fonts; }
    Material& Globals() { return _globals; }
    /// The active camera tagged "MainCamera" that was enabled last.
    Handle<Camera> MainCamera() const;
    Handle<VirtualCamera> LiveVirtualCamera() const;

    /// The order of drawing what shows; hit-testing goes through it backwards. What is being rehearsed is left out.
    std::vector<RenderPass> Arrange() const { return Arrange(Stage::Shown); }
    /// What the scenes show now, with every picture at full sharpness.
    Bitmap Screenshot();
    /// Whether frames are drawn at all: not while nothing watches the screen.
    bool IsShowing() const;
    /// False after a frame in which nothing visible changed.
    bool DidPresent() const { return _didPresent; }
    /// The most frames in a row for which the last frame stayed up while the next was still being made.
    int LongestHold() const { return _longestHold; }
    /// For how many frames in a row the last frame had stayed up, if this frame ended that; otherwise 0.
    int EndedHold() const { return _endedHold; }
    /// How many frames were shown while pictures or glyphs in them were still being made.
    int IncompleteFramesShown() const { return _incompleteFramesShown; }
    /// Keeps the rasters that workers make of drawings in `folder` too, for the next launch to read.
    void KeepRastersIn(std::filesystem::path folder);
    /// Starts rasterising a sprite that will soon cover so many pixels; by default, the screen.
    void Prefetch(const Sprite& sprite, std::optional<Vector2> pixels = {});

    // Cameras enrol themselves while they are enabled.
    void Add(Camera& camera) { _cameras.push_back(&camera); }
    void Remove(Camera& camera) { std::erase(_cameras, &camera); }
    void Add(VirtualCamera& camera) { _virtualCameras.push_back(&camera); }
    void Remove(VirtualCamera& camera) { std::erase(_virtualCameras, &camera); }
    void Add(Rehearsal& rehearsal) { _rehearsals.push_back(&rehearsal); }
    void Remove(Rehearsal& rehearsal) { std::erase(_rehearsals, &rehearsal); }

private:
    /// What is on the screen, or what is being drawn off it.
    enum class Stage { Shown, Rehearsed };

    std::vector<RenderPass> Arrange(Stage stage) const;
    void DrawFrame();
    void Record(Drawing& drawing, bool patient);
    static void RecordPasses(DrawList& list, const std::vector<RenderPass>& passes);
    void AdvanceRehearsals(bool isReady);
    std::vector<const Camera*> CamerasInOrder() const;
    RenderPass PassOf(const Camera* camera, const std::vector<Drawable*>& drawables, Stage stage) const;

    Handle<SceneManager> _scenes;
    Handle<IDisplay> _display;
    Handle<Screen> _screen;
    std::unique_ptr<FontLibrary> _fonts;
    std::unique_ptr<GlyphAtlas> _glyphs;
    std::unique_ptr<RasterCache> _rasters;
    Material _globals;
    std::vector<Camera*> _cameras;
    std::vector<VirtualCamera*> _virtualCameras;
    std::vector<Rehearsal*> _rehearsals;
    Drawing _shown;
    Drawing _next;
    /// What the rehearsals drew, which is never shown.
    Drawing _rehearsed;
    int _incompleteFrames = 0;
    int _heldFrames = 0;
    int _endedHold = 0;
    int _longestHold = 0;
    int _incompleteFramesShown = 0;
    /// The hurried frames recorded, and the one whose drawing is on the screen.
    std::uint64_t _framesRecorded = 0;
    std::uint64_t _frameOnShow = 0;
    bool _didPresent = false;
    Subscription _drawPhase;
};

} // namespace Platform
