#pragma once

#include "engine/host/renderer.h"
#include "platform/render/canvas.h"
#include "platform/render/stamps.h"

namespace Solitaire::Platform {

/// Draws frames with SDL on a canvas, which must outlive it. Where the canvas keeps its pixels, only what differs from
/// the last frame is drawn.
class CanvasRenderer final : public Renderer {
public:
    CanvasRenderer(Canvas& canvas, const FileAssets& assets);

    float MeasureText(std::string_view line, const Font& font) override { return _stamps.MeasureText(line, font); }
    Vec2 PixelSize() const override { return _canvas.Size(); }
    /// Only takes note; the work is done by `PrepareNext`.
    void Prepare(const PictureShape& picture, Vec2 size) override { _stamps.Announce(picture, size); }
    void BeginScene() override { _stamps.BeginScene(); }
    bool IsPreparing() const override { return _preparesBetweenFrames && _stamps.HasUnprepared(); }
    void Present(const DrawList& frame) override;

    /// For the host's spare time between frames; false when every picture is ready. A host that calls it once is taken
    /// to call it between all frames.
    bool PrepareNext() {
        _preparesBetweenFrames = true;
        return _stamps.PrepareNext();
    }
    /// The canvas has lost its pixels, or changed its size: the next frame is drawn whole.
    void Invalidate() { _intact = false; }
    bool IsIntact() const { return _intact; }
    /// The graphics device has lost its textures too.
    void ForgetTextures();

    std::size_t TextureBytes() const { return _stamps.Bytes(); }
    long PicturesDecodedWhileDrawing() const { return _stamps.DecodedWhileDrawing(); }

private:
    void Repaint(const PixelRect& area, const DrawList& frame);

    Canvas& _canvas;
    Viewport _viewport;
    Stamps _stamps;
    DrawList _shown;
    bool _intact = false;
    bool _preparesBetweenFrames = false;
};

}  // namespace Solitaire::Platform
