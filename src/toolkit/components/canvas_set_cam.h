#pragma once

#include "engine/component.h"

namespace Solitaire::GameUtils {

/// Marks its object's rectangle as a view of the scene. The first in the tree is the main one.
class Camera : public Component {};

/// A layer of interface that is laid over the view of the camera it is given.
class Canvas : public Component {
public:
    Camera* GetCamera() const { return _camera.Get(); }
    void SetCamera(Camera& camera);

private:
    Ref<Camera> _camera;
};

/// Gives the main camera to the canvas on its object whenever that has none, as after a scene load.
class CanvasSetCam : public Component {
public:
    void OnEveryFrame() override;

private:
    Ref<Camera> _cam;
    Ref<Canvas> _canvas;
};

}  // namespace Solitaire::GameUtils
