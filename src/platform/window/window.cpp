/*
 * Opens the game's window and chooses how it is drawn. Open starts SDL, tries a GPU renderer where
 * one seems to be present, and falls back to the software renderer by creating the window anew.
 * That choice stays in _accelerated and decides what Memory and Show do: software drawing exposes
 * the window's surface and copies changed rectangles, while the GPU presents whole frames. Sizes
 * are in pixels, but mouse positions are in SDL's window units, and ToWorld converts between them.
 */
#include "platform/window/window.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include <SDL_opengl.h>

namespace Solitaire::Platform {
namespace {

constexpr Pixels kOpeningSize{540, 960};
constexpr Pixels kMinimumSize{180, 320};
/// Room for the title bar and the frame.
constexpr int kDecoration = 60;
constexpr int kUsualRefreshRate = 60;
constexpr Pixels kIconSize{128, 128};

Pixels OpeningSize() {
    SDL_Rect desk{};
    if (SDL_GetDisplayUsableBounds(0, &desk) != 0) return kOpeningSize;
    // On a desk of 1366 by 728 the room is 1366 by 668, and the smaller of that and the opening
    // size is 540 by 668. The minimum keeps a tiny desk from giving a zero or negative size.
    const Pixels room = glm::max(Pixels(desk.w, desk.h - kDecoration), kMinimumSize);
    return Viewport(glm::min(room, kOpeningSize)).Area().Size();
}

/// Asked before OpenGL is, since merely loading an emulation of it costs the time and memory that are to be spared.
bool MachineHasGpu() {
    // Taking the error code keeps exists from throwing; a device that cannot be examined counts as
    // absent.
    std::error_code error;
    return std::ranges::any_of(std::array{"/dev/dri/renderD128", "/dev/nvidiactl"},
                               [&](const char* device) { return std::filesystem::exists(device, error); });
}

bool OpenGlIsEmulated() {
    // Needs a current OpenGL context, so it is called only after Create(true) has succeeded. No
    // answer counts as not emulated.
    const auto getString = reinterpret_cast<decltype(&glGetString)>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* answer = getString ? getString(GL_RENDERER) : nullptr;
    const std::string_view name = answer ? reinterpret_cast<const char*>(answer) : "";
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "Software"},
                               [name](const char* emulator) { return name.find(emulator) != name.npos; });
}

}  // namespace

void ShowMessage(const std::string& title, const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

Result<std::unique_ptr<Window>> Window::Open() {
    SDL_SetHint(SDL_HINT_APP_NAME, "Solitaire");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Closing the window is a request, which a match asks about; SDL_QUIT is kept for the signals.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");

    // Made before SDL starts, so that each failure below runs the destructor and with it SDL_Quit.
    // The text of SDL_GetError is copied into the Failure before that happens.
    std::unique_ptr<Window> window(new Window);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return Failure{std::string("no display: ") + SDL_GetError()};
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // These drivers show nothing on a screen, so they are accepted only if a driver was asked for
    // by the hint.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        return Failure{"no display: neither DISPLAY nor WAYLAND_DISPLAY leads to one"};
    }
    // Left to itself, SDL would show even the software renderer's pixels through OpenGL.
    if (driver == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");

    const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    // A render driver named in the hint skips the search for a GPU: "software" goes straight to
    // the fallback, and another name tries acceleration without asking whether it is emulated.
    const bool accelerated = chosen ? std::string_view(chosen) != "software" && window->Create(true)
                                    : MachineHasGpu() && window->Create(true) && !OpenGlIsEmulated();
    // Also reached with a working window whose OpenGL proved to be emulated; Create then replaces
    // it.
    if (!accelerated && !window->Create(false)) return Failure{std::string("no window: ") + SDL_GetError()};
    return window;
}

Window::~Window() {
    // The renderer goes before its window, and both before SDL_Quit. Left to the members' own
    // destructors, they would go after it.
    _target.reset();
    _window.reset();
    SDL_Quit();
}

bool Window::Create(bool accelerated) {
    // On a second call the old renderer still belongs to the old window, so it must go before that
    // window is replaced.
    _target.reset();
    _accelerated = accelerated;
    const Pixels size = OpeningSize();
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (accelerated ? SDL_WINDOW_OPENGL : 0);
    _window.reset(SDL_CreateWindow("Solitaire", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags));
    if (!_window) return false;
    SDL_SetWindowMinimumSize(_window.get(), kMinimumSize.x, kMinimumSize.y);

    // At default priority this gives way to a value set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_BATCHING, "1", SDL_HINT_DEFAULT);
    const Uint32 kind = accelerated ? SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC : SDL_RENDERER_SOFTWARE;
    _target.reset(SDL_CreateRenderer(_window.get(), -1, kind));
    return _target != nullptr;
}

Pixels Window::Size() const {
    Pixels size(1);
    SDL_GetRendererOutputSize(_target.get(), &size.x, &size.y);
    // Both sides stay at least 1, also when SDL cannot tell the size, so that callers may divide
    // by them.
    return glm::max(size, 1);
}

SDL_Surface* WritableAsCanvas(SDL_Surface* surface) {
    return surface && surface->format->format == SDL_PIXELFORMAT_XRGB8888 && !SDL_MUSTLOCK(surface) ? surface : nullptr;
}

SDL_Surface* Window::Memory() const {
    // The surface that SDL's software renderer draws on, made anew when the window's size changes.
    return _accelerated ? nullptr : WritableAsCanvas(SDL_GetWindowSurface(_window.get()));
}

void Window::Show(std::span<const PixelRect> changed) {
    // SDL may still hold batched drawing commands, and the software path copies the surface as it
    // stands. The clock starts after the flush, so drawing is not counted as showing.
    SDL_RenderFlush(_target.get());
    const auto begun = std::chrono::steady_clock::now();
    if (_accelerated) {
        SDL_RenderPresent(_target.get());
    } else {
        std::vector<SDL_Rect> rects(changed.size());
        std::ranges::transform(changed, rects.begin(), ToSdl);
        SDL_UpdateWindowSurfaceRects(_window.get(), rects.data(), static_cast<int>(rects.size()));
    }
    _showing += std::chrono::steady_clock::now() - begun;
}

Vec2 Window::ToWorld(int x, int y) const {
    Pixels points(1);
    SDL_GetWindowSize(_window.get(), &points.x, &points.y);
    const Pixels pixels = Size();
    // Half is added to aim at the middle of a point. With 540 points across 1080 pixels, x = 10
    // becomes 10.5 * 2 = 21.
    return Viewport(pixels).ToWorld((Vec2(x, y) + 0.5f) * Vec2(pixels) / Vec2(points));
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode);
    // SDL gives 0 for an unknown rate, and mode stays zero if the call fails. FrameLoop clamps its
    // rate between 1 and this value, so it must not be less than 1.
    return mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate;
}

void Window::SetIcon(const FileAssets& assets) {
    const auto logo = Bitmap::Load(assets.Locate("Sprites/Ui/logo.png"));
    if (!logo) return;
    Bitmap icon = logo->Resampled(kIconSize);
    // The surface borrows the pixels of icon, which must therefore outlive it. SDL copies them
    // when the icon is set, so both may go at the end.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
        icon.Row(0), kIconSize.x, kIconSize.y, 32, kIconSize.x * sizeof(Bitmap::Pixel), SDL_PIXELFORMAT_BGRA32));
    SDL_SetWindowIcon(_window.get(), surface.get());
}

}  // namespace Solitaire::Platform
