#pragma once

#include "platform/render/cameras/CameraView.h"
#include "platform/scene/Component.h"

namespace Platform {

class Renderer;
class Screen;
class VirtualCamera;

enum class CameraFit {
    /// The frame fills the screen and loses its edges, so nothing outside it is ever seen.
    Cover,
    /// All of the frame shows, and more beside it.
    Contain
};
void Describe(TypeBuilder<CameraFit>& type);

/// Shows a frame of the world, centred on its node, on the whole screen. Cameras draw in order of depth. The one tagged
/// "MainCamera" takes the place of the live virtual camera while there is one.
class Camera final : public Component {
public:
    static constexpr std::string_view MainTag = "MainCamera";

    static void Describe(TypeBuilder<Camera>& type);

    float Depth() const { return _depth; }
    Color Background() const { return _background; }
    bool Sees(std::string_view layer) const;
    bool IsMain() const;

    /// Cameras that draw right after this one, whatever their depth.
    const std::vector<Handle<Camera>>& Stack() const { return _stack; }
    void AddToStack(Handle<Camera> overlay) { _stack.push_back(std::move(overlay)); }

    CameraView View() const;
    Vector2 WorldToScreen(Vector3 world) const { return View().ToScreen(world); }
    /// On the plane z = 0.
    Vector3 ScreenToWorld(Vector2 screen) const;

private:
    struct Shot {
        Vector3 Position{};
        Quaternion Rotation{1, 0, 0, 0};
        float Zoom = 1;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    Shot CurrentShot() const;

    /// In world units.
    Vector2 _frame{10.8F, 19.2F};
    CameraFit _fit = CameraFit::Cover;
    float _zoom = 1;
    /// Above 0, how far in front of the framed plane the eye is; what lies deeper is then smaller and moves less.
    float _perspective = 0;
    float _depth = 0;
    /// A clear one leaves what earlier cameras drew.
    Color _background;
    std::vector<std::string> _layers{"Default"};
    std::vector<Handle<Camera>> _stack;
    Injected<Renderer> _renderer;
    Injected<Screen> _screen;

    Handle<VirtualCamera> _followed;
    Shot _blendFrom;
    float _blendProgress = 1;
};

} // namespace Platform
