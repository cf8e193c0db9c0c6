#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/result.h"
#include "platform/file_assets.h"
#include "platform/render/canvas.h"
#include "platform/render/sdl.h"

namespace Solitaire::Platform {

/// Says something in a small window of its own, where there is no game window, and waits until it is closed. Without a
/// display it does nothing.
void ShowMessage(const std::string& title, const std::string& text);

/// The surface, if a canvas may keep its pixels there: in SDL_PIXELFORMAT_XRGB8888 and written without a lock.
SDL_Surface* WritableAsCanvas(SDL_Surface* surface);

/// The game's one window, and with it SDL's video and events. It is drawn by the GPU if there is one, and otherwise
/// by SDL's software renderer, which costs a tenth of what emulated OpenGL does.
class Window final : public Canvas {
public:
    static Result<std::unique_ptr<Window>> Open();
    ~Window() override;

    SDL_Renderer* Target() const override { return _target.get(); }
    Pixels Size() const override;
    bool KeepsPixels() const override { return !_accelerated; }
    SDL_Surface* Memory() const override;
    void Show(std::span<const PixelRect> changed) override;
    /// Spent so far handing drawn frames to the display, which means waiting for it to take them.
    std::chrono::steady_clock::duration TimeShowing() const { return _showing; }

    /// From the coordinates of SDL's mouse events, which on a dense display are not pixels.
    Vec2 ToWorld(int x, int y) const;
    int RefreshRate() const;
    void SetIcon(const FileAssets& assets);
    void Hide() { SDL_HideWindow(_window.get()); }

private:
    Window() = default;

    bool Create(bool accelerated);

    Owned<SDL_Window, SDL_DestroyWindow> _window;
    RenderTarget _target;
    bool _accelerated = false;
    std::chrono::steady_clock::duration _showing{0};
};

}  // namespace Solitaire::Platform
