#include "platform/render/canvas_renderer.h"

#include <algorithm>
#include <utility>

#include "platform/render/brush.h"
#include "platform/render/damage.h"

namespace Solitaire::Platform {
namespace {

constexpr Color kBars = Color::Hex(0x070E14);

}  // namespace

CanvasRenderer::CanvasRenderer(Canvas& canvas, const FileAssets& assets)
    : _canvas(canvas), _viewport(canvas.Size()), _stamps(canvas.Target(), assets) {
    ForgetTextures();
}

void CanvasRenderer::Present(const DrawList& frame) {
    if (const Pixels size = _canvas.Size(); size != _viewport.WindowSize()) {
        const Viewport old = std::exchange(_viewport, Viewport(size));
        if (_viewport.Scale() != old.Scale()) ForgetTextures();
        Invalidate();
    }

    std::vector<PixelRect> damage{{{0, 0}, _viewport.WindowSize()}};
    if (_intact && _canvas.KeepsPixels()) damage = FindDamage(_shown, frame, _viewport);
    for (const PixelRect& area : damage) Repaint(area, frame);
    _canvas.Show(damage);

    _stamps.Trim();
    _shown = frame;
    _intact = true;
}

void CanvasRenderer::ForgetTextures() {
    _stamps.Reset(_viewport);
    Invalidate();
}

void CanvasRenderer::Repaint(const PixelRect& area, const DrawList& frame) {
    const PixelRect inside = area.Intersection(_viewport.Area());
    Brush brush(_canvas.Target(), _viewport, _stamps, inside);
    const auto cover = std::find_if(frame.rbegin(), frame.rend(),
                                    [&](const DrawCommand& command) { return brush.IsCoveredBy(command); });
    const bool covered = cover != frame.rend();
    if (!covered || inside != area) Brush(_canvas.Target(), _viewport, _stamps, area).Fill(kBars);
    std::for_each(covered ? std::prev(cover.base()) : frame.begin(), frame.end(),
                  [&](const DrawCommand& command) { brush.Draw(command); });
}

}  // namespace Solitaire::Platform
