#pragma once

#include "platform/container/Injected.h"
#include "platform/scene/Component.h"
#include "ui/Namespaces.h"

namespace Platform {
class Camera;
class SceneManager;
} // namespace Platform

namespace Duskmere {

/// Gives the canvas on its node a camera when it starts.
class CanvasCameraSetter : public Component {
public:
    static void Describe(TypeBuilder<CanvasCameraSetter>& type);

private:
    void OnStart() override;

    Handle<Camera> _camera;
};

class CanvasEnvironmentCameraSetter final : public CanvasCameraSetter {};
class CanvasUICameraSetter final : public CanvasCameraSetter {};

/// Has the camera tagged "OverlayCamera" draw right after a base camera.
class OverlayCameraSetter final : public Component {
public:
    static void Describe(TypeBuilder<OverlayCameraSetter>& type);

private:
    void OnStart() override;

    Handle<Camera> _camera;
    Injected<SceneManager> _scenes;
};

} // namespace Duskmere
