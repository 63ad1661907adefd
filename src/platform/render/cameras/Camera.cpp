/*
 * Turns a camera's node, frame and zoom into the matrix that maps the world to the screen.
 * `CurrentShot` supplies position, rotation and zoom, either the camera's own or those of the
 * virtual camera it follows, and `View` builds the matrix from them. `OnLateUpdate` picks whom to
 * follow and advances the blend, so a view asked for earlier in a frame still shows the previous
 * step.
 */
#include "platform/render/cameras/Camera.h"

#include "platform/reflection/TypeBuilder.h"
#include "platform/render/Renderer.h"
#include "platform/render/cameras/VirtualCamera.h"
#include "platform/render/display/Screen.h"
#include "platform/scene/Node.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Platform {

void Describe(TypeBuilder<CameraFit>& type) {
    type.Values<CameraFit::Cover, CameraFit::Contain>();
}

void Camera::Describe(TypeBuilder<Camera>& type) {
    using Self = Camera;
    type.Base<Component>();
    type.Fields<&Self::_frame, &Self::_fit, &Self::_zoom, &Self::_perspective, &Self::_depth, &Self::_background,
                &Self::_layers, &Self::_stack>();
    type.Inject<&Self::_renderer, &Self::_screen>();
}

bool Camera::Sees(std::string_view layer) const {
    return std::ranges::find(_layers, layer) != _layers.end();
}

bool Camera::IsMain() const {
    return GetNode().Tag() == MainTag;
}

CameraView Camera::View() const {
    const Shot shot = CurrentShot();
    const Vector2 screen = _screen->Size();
    const Vector2 ratio = screen / _frame;
    // On a screen of 1080 by 2400 the default frame gives ratios of 100 and 125: Cover takes 125
    // and loses the sides, Contain takes 100.
    const float scale =
        shot.Zoom * (_fit == CameraFit::Cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y));

    Matrix lens = glm::scale(Matrix(1), {scale, scale, 1});
    // This makes w equal to 1 + z / `_perspective`, so a point as deep as the eye is far is drawn
    // at half size.
    lens[2].w = _perspective > 0 ? 1 / _perspective : 0;
    const Matrix centring = glm::translate(Matrix(1), Vector3(screen / 2.0F, 0));
    // The position is subtracted first and the rotation undone after it; the conjugate is the
    // inverse because the rotation has unit length.
    const Matrix worldToCamera = glm::translate(glm::mat4_cast(glm::conjugate(shot.Rotation)), -shot.Position);
    return {.WorldToScreen = centring * lens * worldToCamera, .ScreenSize = screen};
}

Vector3 Camera::ScreenToWorld(Vector2 screen) const {
    // Where the plane cannot be hit, the result is the world's origin.
    return {View().ToLocal(Matrix(1), screen).value_or(Vector2(0)), 0};
}

void Camera::OnEnable() {
    _renderer->Add(*this);
}

void Camera::OnDisable() {
    if (_renderer) {
        _renderer->Remove(*this);
    }
}

void Camera::OnLateUpdate() {
    const Handle<VirtualCamera> live = IsMain() ? _renderer->LiveVirtualCamera() : nullptr;
    if (live.Get() != _followed.Get()) {
        // Taken before `_followed` changes, so that a switch in mid-blend starts from the shot
        // then showing and does not jump.
        _blendFrom = CurrentShot();
        // With no earlier shot to come from, it cuts.
        _blendProgress = _followed ? 0 : 1;
        _followed = live;
    }
    // With nothing live the time is 0, so the return to the camera's own node is a cut.
    const float seconds = live ? live->BlendSeconds() : 0;
    _blendProgress = seconds > 0 ? std::min(_blendProgress + DeltaTime() / seconds, 1.0F) : 1;
}

Camera::Shot Camera::CurrentShot() const {
    const Node& eye = _followed ? _followed->GetNode() : GetNode();
    const Shot target{eye.Position(), eye.Rotation(), _followed ? _followed->Zoom() : _zoom};
    if (_blendProgress >= 1) {
        return target;
    }
    // The target is read anew at each call, so the blend closes in on a moving one. A progress of
    // 0.25 gives an amount of about 0.16.
    const float amount = glm::smoothstep(0.0F, 1.0F, _blendProgress);
    return {glm::mix(_blendFrom.Position, target.Position, amount),
            glm::slerp(_blendFrom.Rotation, target.Rotation, amount), glm::mix(_blendFrom.Zoom, target.Zoom, amount)};
}

} // namespace Platform
