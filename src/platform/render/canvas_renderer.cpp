/*
 * Redraws as little of a frame as the canvas allows. Present finds the damaged rectangles and asks
 * Settle whether the unchanged first commands are held on a texture. Each rectangle then goes to
 * Overlay, which copies that texture and draws the remaining commands, or to Repaint, which draws
 * from the topmost covering command up. The last frame, the texture and the flags that vouch for
 * them carry over between calls, so whatever destroys pixels has to clear the matching flag.
 */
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
        // A window that grows only where the bars are keeps its scale, and with it the stamps. The
        // settled texture has the old window's size, so it goes in either case.
        const Viewport old = std::exchange(_viewport, Viewport(size));
        if (_viewport.Scale() != old.Scale()) ForgetTextures();
        _settled = {};
        Invalidate();
    }

    const PixelRect whole{{0, 0}, _viewport.WindowSize()};
    Damage damage{.rects = {whole}};
    std::size_t settled = 0;
    if (_intact && _canvas.KeepsPixels()) {
        damage = FindDamage(_shown, frame, _viewport);
        settled = Settle(frame, damage.unchanged);
    } else {
        // The layer's pixels stay for Settle to update later, but nothing shows any more that the
        // frame begins with its commands.
        _settled.underShown = false;
    }
    SDL_Surface* memory = _canvas.Memory();
    for (const PixelRect& area : damage.rects) {
        settled > 0 ? Overlay(area, frame, settled, memory) : Repaint(area, frame, memory);
    }
    _canvas.Show(damage.rects);

    _stamps.Trim();
    _shown = frame;
    _intact = true;
}

void CanvasRenderer::ForgetTextures() {
    _stamps.Reset(_viewport);
    _settled = {};
    Invalidate();
}

void CanvasRenderer::Repaint(const PixelRect& area, const DrawList& frame, SDL_Surface* memory) {
    const PixelRect inside = area.Intersection(_viewport.Area());
    Brush brush(_canvas.Target(), memory, _viewport, _stamps, inside);
    const auto cover = std::find_if(frame.rbegin(), frame.rend(),
                                    [&](const DrawCommand& command) { return brush.IsCoveredBy(command); });
    const bool covered = cover != frame.rend();
    if (!covered || inside != area) Brush(_canvas.Target(), memory, _viewport, _stamps, area).Fill(kBars);
    // A reverse iterator's base lies one past its command: with the cover at index 5, base() is 6
    // and prev gives 5, so the cover itself is drawn first.
    std::for_each(covered ? std::prev(cover.base()) : frame.begin(), frame.end(),
                  [&](const DrawCommand& command) { brush.Draw(command); });
}

// A layer is worth composing only under something that keeps moving at the same depth, frame after frame; then it
// follows that depth. Bringing it up to date redraws only where its commands differ.
std::size_t CanvasRenderer::Settle(const DrawList& frame, std::size_t unchanged) {
    const bool steady = std::exchange(_lastUnchanged, unchanged) == unchanged;
    Settled& layer = _settled;
    const std::size_t held = layer.commands.size();
    // Say the layer holds 40 commands. With 45 unchanged for the first time it still serves, and
    // the rest are drawn over it; with 45 again it is recomposed at 45. With 30 it contains
    // commands that have changed, so it cannot be used.
    if (layer.underShown && (held == unchanged || (held < unchanged && !steady))) return held;
    layer.underShown = false;
    if (!steady || unchanged == 0 || unchanged == frame.size()) return 0;

    SDL_Renderer* target = _canvas.Target();
    if (!layer.pixels) {
        const Pixels size = _viewport.WindowSize();
        layer.pixels.reset(
            SDL_CreateTexture(target, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
        if (!layer.pixels) return 0;
        SDL_SetTextureBlendMode(layer.pixels.get(), SDL_BLENDMODE_NONE);
        layer.intact = false;
    }
    DrawList commands(frame.begin(), frame.begin() + static_cast<std::ptrdiff_t>(unchanged));
    const std::vector<PixelRect> changed = layer.intact ? FindDamage(layer.commands, commands, _viewport).rects
                                                        : std::vector{PixelRect{{0, 0}, _viewport.WindowSize()}};
    if (SDL_SetRenderTarget(target, layer.pixels.get()) != 0) return 0;
    // The target is now the texture, so no canvas memory is passed: stamps written there would
    // miss the layer.
    for (const PixelRect& area : changed) Repaint(area, commands, nullptr);
    SDL_SetRenderTarget(target, nullptr);
    layer.commands = std::move(commands);
    layer.intact = layer.underShown = true;
    return unchanged;
}

void CanvasRenderer::Overlay(const PixelRect& area, const DrawList& frame, std::size_t settled, SDL_Surface* memory) {
    const SDL_Rect rect = ToSdl(area);
    // The copy replaces what was there, bars included, so the brush needs only the screen's part
    // of the area.
    SDL_RenderCopy(_canvas.Target(), _settled.pixels.get(), &rect, &rect);
    Brush brush(_canvas.Target(), memory, _viewport, _stamps, area.Intersection(_viewport.Area()));
    std::for_each(frame.begin() + static_cast<std::ptrdiff_t>(settled), frame.end(),
                  [&](const DrawCommand& command) { brush.Draw(command); });
}

}  // namespace Solitaire::Platform
