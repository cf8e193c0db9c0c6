#pragma once

#include "engine/host/renderer.h"
#include "platform/render/canvas.h"
#include "platform/render/stamps.h"

namespace Solitaire::Platform {

/// Draws frames with SDL on a canvas, which must outlive it. Where the canvas keeps its pixels, only what differs from
/// the last frame is drawn. While the same first commands of frame after frame stay as they were, as under a dragged
/// card, they are composed once, aside, and each frame copies that back where something moved and draws only the rest.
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
    /// The first commands of recent frames, composed on a texture of the canvas's size.
    struct Settled {
        Texture pixels;
        DrawList commands;
        /// Whether the pixels show `commands`.
        bool intact = false;
        /// Whether the frame on show begins with `commands`.
        bool underShown = false;
    };

    /// `memory` is that of the target, if it is the canvas: see `Canvas::Memory`.
    void Repaint(const PixelRect& area, const DrawList& frame, SDL_Surface* memory);
    /// How many of the frame's first commands the settled layer holds for it; 0 if it is of no use.
    std::size_t Settle(const DrawList& frame, std::size_t unchanged);
    /// Copies the settled layer into one area of the canvas and draws the rest of the frame over it.
    void Overlay(const PixelRect& area, const DrawList& frame, std::size_t settled, SDL_Surface* memory);

    Canvas& _canvas;
    Viewport _viewport;
    Stamps _stamps;
    DrawList _shown;
    Settled _settled;
    /// How many first commands stayed as they were in the last frame.
    std::size_t _lastUnchanged = 0;
    bool _intact = false;
    bool _preparesBetweenFrames = false;
};

}  // namespace Solitaire::Platform
