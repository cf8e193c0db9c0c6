// The yardstick for the game's window: a bare SDL window at the game's opening size that draws 52 card-sized
// pictures a frame, through the renderer that the game would choose here. It prints, as "name value" lines, its
// resident memory once it has drawn, and the mean time of a frame drawn whole, at 60 frames a second, and of that the
// time spent handing it to the display. Then, unless told to quit, it waits for its window to be closed, drawing
// nothing but while the pointer drags over it: then each pointer event draws a frame whole, with the cards shifted.
// `--grip FILE` writes the middle of the window to FILE, for `solitaire-window-watch --drag`.

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <SDL.h>

#include "process_figures.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;
/// A Klondike card at the opening size.
constexpr int kCardWidth = 72, kCardHeight = 104;
constexpr int kCards = 52;
/// A second's worth, over before the still window's CPU is measured.
constexpr int kMeasuredFrames = 60;
constexpr auto kFrame = std::chrono::microseconds(1'000'000 / 60);

/// A card face of its own colour, with a frame, so that every picture differs.
SDL_Texture* MakeCard(SDL_Renderer* renderer, int index) {
    std::vector<Uint32> pixels(kCardWidth * kCardHeight, 0xFFFDFCF8);
    for (int y = 8; y < 24; ++y) {
        for (int x = 6; x < 22; ++x) pixels[y * kCardWidth + x] = index % 2 ? 0xFFC8202F : 0xFF16202A;
    }
    for (int x = 0; x < kCardWidth; ++x) pixels[x] = pixels[(kCardHeight - 1) * kCardWidth + x] = 0xFF2A4256;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kCardWidth, kCardHeight);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), kCardWidth * static_cast<int>(sizeof(Uint32)));
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

/// Time spent handing frames to the display.
std::chrono::duration<double, std::milli> showing{0};

void DrawFrame(SDL_Renderer* renderer, const std::vector<SDL_Texture*>& cards, int frame) {
    SDL_SetRenderDrawColor(renderer, 0x1E, 0x8A, 0x5C, 0xFF);
    SDL_RenderClear(renderer);
    for (int i = 0; i < kCards; ++i) {
        // Thirteen rows of four, shifted a little each frame as a dragged card would be.
        const SDL_Rect place{20 + (i % 4) * 130 + frame % 7, 10 + (i / 4) * 72 + frame % 5, kCardWidth, kCardHeight};
        SDL_RenderCopy(renderer, cards[i], nullptr, &place);
    }
    SDL_RenderFlush(renderer);
    const auto begun = std::chrono::steady_clock::now();
    SDL_RenderPresent(renderer);
    showing += std::chrono::steady_clock::now() - begun;
}

}  // namespace

int main(int argc, char** argv) {
    const bool quit = argc > 1 && std::string_view(argv[1]) == "--quit";
    const char* gripFile = argc > 2 && std::string_view(argv[1]) == "--grip" ? argv[2] : nullptr;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "no display: %s\n", SDL_GetError());
        return 1;
    }
    // As the game does where there is no GPU: SDL's software renderer, shown without OpenGL.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Window* window = SDL_CreateWindow("Bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                                          kHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const bool software = !chosen || std::strcmp(chosen, "software") == 0;
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "no window: %s\n", SDL_GetError());
        return 1;
    }

    std::vector<SDL_Texture*> cards;
    cards.reserve(kCards);
    for (int i = 0; i < kCards; ++i) cards.push_back(MakeCard(renderer, i));
    DrawFrame(renderer, cards, 0);

    // At the game's rhythm while a card is dragged, as its frames are timed: one drawn straight after another would
    // find its pixels and its own data still in the processor's caches, and seem far cheaper than one drawn 16 ms on.
    std::chrono::duration<double, std::milli> spent{0};
    showing = {};
    double cpu = 0;
    for (int frame = 1; frame <= kMeasuredFrames; ++frame) {
        const auto begun = std::chrono::steady_clock::now();
        const double cpuBefore = Solitaire::Benchmarks::ThreadCpuMilliseconds();
        DrawFrame(renderer, cards, frame);
        cpu += Solitaire::Benchmarks::ThreadCpuMilliseconds() - cpuBefore;
        spent += std::chrono::steady_clock::now() - begun;
        std::this_thread::sleep_until(begun + kFrame);
    }
    std::printf("rss_mb %.1f\n", Solitaire::Benchmarks::ResidentMegabytes());
    std::printf("frame_ms %.3f\n", spent.count() / kMeasuredFrames);
    std::printf("frame_showing_ms %.3f\n", showing.count() / kMeasuredFrames);
    std::printf("frame_cpu_ms %.3f\n", cpu / kMeasuredFrames);
    std::fflush(stdout);
    if (gripFile) {
        const std::string written = std::string(gripFile) + ".part";
        if (FILE* grip = std::fopen(written.c_str(), "w")) {
            std::fprintf(grip, "%d %d\n", kWidth / 2, kHeight / 2);
            std::fclose(grip);
            std::rename(written.c_str(), gripFile);
        }
    }

    for (SDL_Event event; !quit && SDL_WaitEvent(&event) && event.type != SDL_QUIT;) {
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
            DrawFrame(renderer, cards, 0);
        } else if (event.type == SDL_MOUSEMOTION && (event.motion.state & SDL_BUTTON_LMASK)) {
            DrawFrame(renderer, cards, event.motion.x + event.motion.y);
        }
    }
    for (SDL_Texture* card : cards) SDL_DestroyTexture(card);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
