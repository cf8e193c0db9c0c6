/*
 * Until both references are filled, each frame searches for a camera and this object's canvas; the
 * two are then linked.
 */
#include "toolkit/components/canvas_set_cam.h"

#include "engine/engine.h"
#include "engine/log.h"

namespace Solitaire::GameUtils {

void Canvas::SetCamera(Camera& camera) {
    _camera = camera;
    const Rect view = camera.Object().WorldRect();
    Object().SetSize(view.Size());
    Object().SetWorldPosition(view.PointAt(Object().Pivot()));
}

void CanvasSetCam::OnEveryFrame() {
    if (!_cam) _cam = FindFirst<Camera>();
    if (!_canvas) _canvas = Object().Get<Canvas>();
    if (!_cam || !_canvas) return Log::Info("Camera not set to canvas, canvas component not found");
    // The view's size and position are copied only at this linking, so later camera changes are
    // not followed.
    if (!_canvas->GetCamera()) _canvas->SetCamera(*_cam);
}

}  // namespace Solitaire::GameUtils
