/*
 * Compares drawn pixels with pixels reached another way: a whole redraw, SDL's own turning and
 * blending, or places worked out by hand. The renderer tests present lists of commands, lowest
 * first, on a canvas in memory and read its colours back. The tests on two canvases go below the
 * renderer and give a brush the commands directly, while the font tests rasterise lines straight
 * to bitmaps and search or measure those. Commands are placed in game units from the middle of the
 * screen, canvas pixels from its top left.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <random>

#include <gtest/gtest.h>

#include "platform/render/brush.h"
#include "platform/render/canvas_renderer.h"
#include "platform/render/damage.h"
#include "platform/render/fonts.h"
#include "platform/render/memory_canvas.h"
#include "support/engine/log_capture.h"
#include "support/platform/likeness.h"
#include "support/service/test_service.h"

namespace Solitaire::Testing {
namespace {

using namespace Platform;

constexpr std::uint32_t kWhite = 0xFFFFFF, kBlack = 0;
const PictureShape kCoin{Sprite("Sprites/Ui/coin")};

DrawCommand Command(Shape shape, Vec2 center, Vec2 size, Color color = {}) {
    return {.shape = std::move(shape),
            .center = center,
            .size = size,
            .color = color,
            .clip = Rect::Around({0, 0}, kScreenSize)};
}

// Comes first in a list, since it wipes the previous picture and gives Ink() the black that it
// takes for empty.
DrawCommand Backdrop() {
    return Command(BoxShape{}, {0, 0}, kScreenSize, Color::Hex(kBlack));
}

struct Screen {
    explicit Screen(Pixels size) : canvas(size) {}

    /// The bounds of what is not black.
    PixelRect Ink() const {
        // Starts inside out, the minimum at the far corner and the maximum at zero, so that the
        // first lit pixel sets all the edges. On a black canvas it stays so, and Colors() then
        // returns an empty list.
        PixelRect ink{canvas.Size(), {0, 0}};
        for (int y = 0; y < canvas.Size().y; ++y) {
            for (int x = 0; x < canvas.Size().x; ++x) {
                if (canvas.ColorAt({x, y}) != kBlack) ink = ink.Union({{x, y}, {x + 1, y + 1}});
            }
        }
        return ink;
    }

    std::vector<std::uint32_t> Colors(const PixelRect& area) const {
        std::vector<std::uint32_t> colors;
        for (int y = area.min.y; y < area.max.y; ++y) {
            for (int x = area.min.x; x < area.max.x; ++x) colors.push_back(canvas.ColorAt({x, y}));
        }
        return colors;
    }

    DrawCommand Line(const std::string& text, Vec2 center, Font font = {120}) {
        return Command(TextShape{text, font}, center, {renderer.MeasureText(text, font), font.size * 1.3f});
    }

    MemoryCanvas canvas;
    CanvasRenderer renderer{canvas, *FileAssets::OfThisProgram()};
};

TEST(Renderer, RedrawingOnlyTheDifferenceGivesThePixelsOfAWholeRedraw) {
    Screen partial({150, 200}), whole({150, 200});
    DrawList frame{Backdrop(),
                   Command(PictureShape{Sprite("Sprites/Backgrounds/Green")}, {0, 900}, {2160, 1500}),
                   Command(BoxShape{200}, {0, 0}, {900, 700}, Color::Hex(0xFF0000, 0.5f)),
                   Command(BoxShape{150, 40}, {200, 100}, {800, 800}),
                   Command(BoxShape{100, 0, Color::Hex(0x203040)}, {-300, -400}, {700, 500}),
                   Command(kCoin, {0, 300}, {500, 500}),
                   Command(PictureShape{Sprite("Sprites/Ui/felt"), 80}, {0, -900}, {900, 500}),
                   partial.Line("Ågy fj", {0, -200}, {300, FontWeight::Bold, 20})};
    std::mt19937 random(1);
    const auto between = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
    for (int step = 0; step < 400; ++step) {
        // Index 0 is left out, so the backdrop stays beneath the rest: with eight commands the
        // picks run from 1 to 7.
        DrawCommand& changed = frame[1 + random() % (frame.size() - 1)];
        switch (random() % 6) {
            case 0:
                changed.degrees = changed.degrees == 0 ? between(-180, 180) : 0;
                break;
            case 1:
                // A negative x mirrors the shape and a y near 0 all but flattens it; the next pick
                // of this case for the shape restores its full size.
                changed.scale = changed.scale == Vec2(1) ? Vec2(between(-1.5f, 1.5f), between(0, 1.5f)) : Vec2(1);
                break;
            case 2:
                changed.clip.max.y = between(-200, 1920);
                break;
            case 3:
                // Changes what covers what. If the last command was itself picked, the list stays
                // as it was, so an unchanged frame is presented too.
                std::swap(changed, frame.back());
                break;
            default:
                changed.center = {between(-1100, 1100), between(-1500, 1500)};
        }
        partial.renderer.Present(frame);
        // Only `whole` is invalidated, and before its Present(), so it owes nothing to earlier
        // frames. `partial` carries its pixels from step to step, so a patch that it once failed
        // to redraw can still show later.
        whole.renderer.Invalidate();
        whole.renderer.Present(frame);
        const PixelRect all{{0, 0}, whole.canvas.Size()};
        ASSERT_TRUE(partial.Colors(all) == whole.Colors(all)) << "at step " << step;
    }
}

// What lies under a dragged card is composed aside once; the frames that follow copy it back and draw the card and its
// sparks over it. Now and then something beneath changes as well, or the card goes down among the others.
TEST(Renderer, AShapeMovingOverTheRestGivesThePixelsOfAWholeRedraw) {
    Screen partial({150, 200}), whole({150, 200});
    DrawList frame{Backdrop(),
                   Command(PictureShape{Sprite("Sprites/Backgrounds/Green")}, {0, 0}, kScreenSize),
                   Command(BoxShape{60, 0, Color::Hex(0x203040)}, {-500, 600}, {500, 720}),
                   Command(kCoin, {400, -300}, {500, 500}),
                   Command(BoxShape{80, 10}, {300, 900}, {600, 400}, Color::Hex(0xFF0000, 0.5f)),
                   partial.Line("Ågy fj", {0, -1200}, {200, FontWeight::Bold}),
                   Command(PictureShape{Sprite("Sprites/Ui/felt"), 60}, {}, {500, 720})};
    const std::size_t card = frame.size() - 1;
    std::mt19937 random(2);
    const auto between = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
    for (int step = 0; step < 300; ++step) {
        frame.resize(card + 1);
        const float turn = static_cast<float>(step) / 10;
        frame[card].center = {700 * std::sin(turn), 900 * std::cos(turn)};
        for (int spark = 0; spark < 6; ++spark) {
            DrawCommand sparkle = Command(kCoin, frame[card].center + Vec2(between(-400, 400), between(-400, 400)),
                                          {80, 80}, Color::Hex(0xF5C04E, between(0.1f, 1)));
            sparkle.degrees = between(-180, 180);
            frame.push_back(sparkle);
        }
        // Runs at steps 5, 22, 39 and so on, and shifts one of commands 2 to 4. They are drawn
        // before the card's usual slot, so a copy of what lies beneath it goes out of date.
        if (step % 17 == 5) frame[2 + random() % 3].center += Vec2(between(-300, 300), between(-300, 300));
        // From step 20 to 29 of each 41 the card lies in slot 3, and the coin in the top slot is
        // what circles. The swap at step 30 undoes this, so the two conditions must stay paired.
        if (step % 41 == 20) std::swap(frame[3], frame[card]);
        if (step % 41 == 30) std::swap(frame[3], frame[card]);
        partial.renderer.Present(frame);
        whole.renderer.Invalidate();
        whole.renderer.Present(frame);
        const PixelRect all{{0, 0}, whole.canvas.Size()};
        ASSERT_TRUE(partial.Colors(all) == whole.Colors(all)) << "at step " << step;
    }
}

TEST(Renderer, TwoSmallChangesFarApartLeaveWhatLiesBetweenThemAlone) {
    const DrawList before{Backdrop(), Command(BoxShape{}, {0, 1600}, {100, 100}), Command(kCoin, {0, 0}, {900, 900}),
                          Command(BoxShape{}, {0, -1600}, {100, 100})};
    DrawList after = before;
    after[1].color.a = 0.5f;
    after.pop_back();
    // At this size a pixel is four units, so each changed box covers about 25 by 25 pixels, well
    // under the limit of 1600. One rectangle round both would be some 800 pixels high and take in
    // the unchanged coin.
    const auto damage = FindDamage(before, after, Viewport({540, 960})).rects;
    ASSERT_EQ(damage.size(), 2u);
    for (const PixelRect& area : damage) EXPECT_LT(area.Size().x * area.Size().y, 40 * 40);
}

TEST(Renderer, AShapeHasTheSamePixelsWhereverItIs) {
    Screen screen({200, 355});
    for (DrawCommand shape : {Command(BoxShape{60, 12}, {}, {333, 205}), Command(BoxShape{}, {}, {14, 14}),
                              Command(kCoin, {}, {205, 205}), screen.Line("Deal 42", {})}) {
        std::vector<std::uint32_t> first;
        for (int step = 0; step < 8; ++step) {
            // About 0.3 and 0.4 of a pixel at this size, so the steps fall at different fractions
            // of a pixel, and a shape drawn at its exact fraction would change its edge colours.
            shape.center += Vec2(3.3f, 4.7f);
            screen.renderer.Present({Backdrop(), shape});
            const auto colors = screen.Colors(screen.Ink());
            if (step == 0) first = colors;
            // Without the check for emptiness, a shape that was never drawn would pass with eight
            // equal empty lists.
            ASSERT_TRUE(!colors.empty() && colors == first) << "shape " << shape.shape.index() << ", step " << step;
        }
    }
}

TEST(Renderer, TextFillsItsMeasuredWidthWithItsCapitalsCentredAtEverySize) {
    for (const Pixels size : {Pixels(270, 480), Pixels(621, 1104)}) {
        Screen screen(size);
        for (const float tracking : {0.f, 12.f}) {
            const DrawCommand line = screen.Line("THE TEN THAT LET IT", {0, 0}, {130, FontWeight::Bold, tracking});
            screen.renderer.Present({Backdrop(), line});
            const PixelRect ink = screen.Ink();
            // The measured width includes the tracking after the last letter, which leaves no ink:
            // 12 units are 1.5 pixels on the smaller canvas.
            EXPECT_NEAR(ink.Size().x, (line.size.x - tracking) * size.x / kScreenSize.x, 3);
            // The two edges add up to twice the middle, so a tolerance of 5 lets the text sit 2.5
            // pixels off centre, and the 1 below lets it sit half a pixel off.
            EXPECT_NEAR(ink.min.x + ink.max.x, size.x, 5);
            EXPECT_NEAR(ink.min.y + ink.max.y, size.y, 1);
        }
    }
}

TEST(Renderer, OutlinesAreHollowCornersSmoothAndTurnsAnticlockwise) {
    Screen screen({540, 960});
    screen.renderer.Present({Backdrop(), Command(BoxShape{80, 8}, {0, 0}, {400, 400})});
    EXPECT_EQ(screen.Ink(), (PixelRect{{220, 430}, {320, 530}}));
    EXPECT_EQ(screen.Colors({{270, 429}, {271, 433}}), std::vector({kBlack, kWhite, kWhite, kBlack}));
    // Within the square's bounds but cut away by the rounding: it lies about 26 pixels from the
    // corner's centre at (240, 450), beyond the radius of 20.
    EXPECT_EQ(screen.canvas.ColorAt({221, 431}), kBlack);
    // About 19.8 pixels from that same centre, so the rim covers it only in part. The tolerance
    // accepts 28 to 228, which rules out both black and full white.
    EXPECT_NEAR(screen.canvas.ColorAt({225, 436}) & 0xFF, 128, 100);

    DrawCommand bar = Command(BoxShape{}, {0, 0}, {800, 40});
    bar.degrees = 45;
    screen.renderer.Present({Backdrop(), bar});
    // Canvas rows count downwards, so this is up and to the right, some 71 pixels along a bar that
    // reaches 100 from its middle. Turned clockwise, the bar would light the pixel checked next
    // instead.
    EXPECT_NE(screen.canvas.ColorAt({270 + 50, 480 - 50}), kBlack);
    EXPECT_EQ(screen.canvas.ColorAt({270 + 50, 480 + 50}), kBlack);
}

/// Two small canvases with stamps of their own, to draw the same on in two ways.
struct TwoCanvases {
    TwoCanvases() {
        ours.Reset(viewport);
        sdls.Reset(viewport);
    }

    std::vector<std::uint32_t> Colors(const MemoryCanvas& canvas) const {
        std::vector<std::uint32_t> colors;
        for (int y = 0; y < all.max.y; ++y) {
            for (int x = 0; x < all.max.x; ++x) colors.push_back(canvas.ColorAt({x, y}));
        }
        return colors;
    }

    // The order of these members matters twice: later ones are initialised from earlier ones, and
    // the tests unpack them by position, so exchanging two of the same type would exchange the
    // canvases without a compiler error.
    const Viewport viewport{{150, 200}};
    const PixelRect all{{0, 0}, viewport.WindowSize()};
    MemoryCanvas our{viewport.WindowSize()}, sdl{viewport.WindowSize()};
    Stamps ours{our.Target(), *FileAssets::OfThisProgram()}, sdls{sdl.Target(), *FileAssets::OfThisProgram()};
};

// A spark is kept turned, by steps too small to see, as SDL would turn it when it is drawn: on its side exactly, and
// in between within a quarter of a pixel at its rim, which shows as a faint difference at the edges only.
TEST(Renderer, ASmallPictureTurnedLooksAsSdlTurnsIt) {
    TwoCanvases two;
    auto& [viewport, all, kept, turnedBySdl, keptStamps, sdlStamps] = two;
    for (const float degrees : {90.f, -90.f, 180.f, 37.3f, -123.4f}) {
        for (const Vec2 scale : {Vec2(1), Vec2(-1, 1)}) {
            DrawCommand spark = Command(kCoin, {123.4f, -45.6f}, {400, 400}, Color::Hex(0xF5C04E, 0.6f));
            spark.degrees = degrees;
            spark.scale = scale;
            // The second time from what was kept.
            for (int time = 0; time < 2; ++time) {
                // Both go back to black before each pass, since a spark at alpha 0.6 drawn over
                // the last one would come out brighter.
                for (SDL_Renderer* target : {kept.Target(), turnedBySdl.Target()}) {
                    SDL_SetRenderDrawColor(target, 0, 0, 0, 255);
                    SDL_RenderClear(target);
                }
                Brush(kept.Target(), kept.Memory(), viewport, keptStamps, all).Draw(spark);
            }

            const Stamp& stamp = sdlStamps.Of(kCoin, spark.size);
            const Vec2 center = viewport.ToPixels(spark.center), frame(stamp.Frame());
            // The frame is a border on each side of the stamp, hence once before the anchor and
            // twice in the whole size. A negative scale runs backwards: with the centre at 60, 10
            // before it and 20 in all, x goes from 70 to 50, which the minimum and maximum below
            // put in order.
            const Vec2 from = center - (stamp.anchor + frame) * scale;
            const Vec2 to = from + (Vec2(stamp.size) + 2.f * frame) * scale;
            const PixelRect placed{Snap(glm::min(from, to)), Snap(glm::max(from, to))};
            const Pixels pivot = Snap(center - Vec2(placed.min));
            const SDL_Rect target = ToSdl(placed);
            const SDL_Point about{pivot.x, pivot.y};
            SDL_SetTextureColorMod(stamp.texture.get(), 0xF5, 0xC0, 0x4E);
            SDL_SetTextureAlphaMod(stamp.texture.get(), Bitmap::Pixel::From(spark.color).a);
            SDL_SetTextureBlendMode(stamp.texture.get(), SDL_BLENDMODE_BLEND);
            // SDL's angles run clockwise and the command's anticlockwise, hence the minus. The
            // ordered rectangle has lost the sign of the scale, so mirroring is passed as a flip.
            SDL_RenderCopyEx(turnedBySdl.Target(), stamp.texture.get(), nullptr, &target, -degrees, &about,
                             scale.x < 0 ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
            kept.Show({});
            turnedBySdl.Show({});

            const auto got = two.Colors(kept), wanted = two.Colors(turnedBySdl);
            long difference = 0, inked = 0;
            for (std::size_t i = 0; i < got.size(); ++i) {
                for (const int shift : {0, 8, 16}) {
                    difference += std::abs(static_cast<int>(got[i] >> shift & 0xFF) -
                                           static_cast<int>(wanted[i] >> shift & 0xFF));
                }
                inked += wanted[i] != kBlack;
            }
            ASSERT_GT(inked, 200) << degrees;
            ASSERT_GT(keptStamps.Bytes(), sdlStamps.Bytes()) << "nothing was kept turned";
            // Zero for 90, -90 and 180, which must match to the pixel. The others leave 37.3 and
            // -33.4 and may differ by less than two levels per inked pixel, its three channels
            // added together.
            if (std::remainder(degrees, 90.f) == 0) {
                EXPECT_TRUE(got == wanted) << degrees << " degrees, " << scale.x;
            } else {
                EXPECT_LT(difference, 2 * inked) << degrees << " degrees, " << scale.x;
            }
        }
    }
}

TEST(Renderer, ATintedSparkIsBlendedAsSdlBlendsIt) {
    TwoCanvases two;
    auto& [viewport, all, blended, bySdl, blendedStamps, sdlStamps] = two;
    // Every level of every channel lies somewhere under the sparks.
    const auto paintGround = [&](MemoryCanvas& canvas) {
        SDL_Surface& surface = *canvas.Memory();
        for (int y = 0; y < surface.h; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(static_cast<char*>(surface.pixels) + y * surface.pitch);
            for (int x = 0; x < surface.w; ++x) {
                // The channels change at different paces, so the sparks meet many mixtures: at x
                // 10, y 20 they are 90, 110 and 200, or 0x5A6EC8.
                row[x] = static_cast<std::uint32_t>((x * 7 + y) % 256 << 16 | (y * 5 + x) % 256 << 8 | (x * y) % 256);
            }
        }
    };
    // The last ones are cut by the screen's right edge, a pixel further each, so that some are an odd number wide.
    const std::array places{Vec2(123.4f, -45.6f), Vec2(-300, 400),  Vec2(1080, 900),
                            Vec2(1061, 300),      Vec2(1042, -300), Vec2(1023, -900)};
    for (const Color tint : {Color::Hex(0xF5C04E, 0.6f), Color::Hex(0x3080FF), Color::Hex(0xFFFFFF, 0.3f),
                             Color::Hex(0x000000, 0.9f), Color::Hex(0xFFFFFF)}) {
        paintGround(blended);
        paintGround(bySdl);
        for (const Vec2 place : places) {
            DrawCommand spark = Command(kCoin, place, {300, 300}, tint);
            spark.degrees = 37.3f;
            Brush(blended.Target(), blended.Memory(), viewport, blendedStamps, all).Draw(spark);
            // Given no memory, the brush has no surface to write to itself and must draw through
            // SDL, which supplies the expected pixels.
            Brush(bySdl.Target(), nullptr, viewport, sdlStamps, all).Draw(spark);
        }
        blended.Show({});
        bySdl.Show({});
        EXPECT_TRUE(two.Colors(blended) == two.Colors(bySdl)) << std::hex << Bitmap::Pixel::From(tint).r;
    }
}

TEST(Renderer, AWideWindowHasBarsThatNothingIsDrawnOn) {
    Screen screen({300, 160});
    // Nine times the screen would cover the whole window if nothing held it back. At 160 pixels
    // high the game is 90 wide, which leaves 105 columns on each side, so its edges fall between
    // columns 104 and 105 and between 194 and 195.
    screen.renderer.Present({Command(BoxShape{}, {0, 0}, kScreenSize * 9.f)});
    const std::uint32_t bar = screen.canvas.ColorAt({0, 0});
    EXPECT_EQ(screen.Colors({{104, 80}, {106, 81}}), std::vector({bar, kWhite}));
    EXPECT_EQ(screen.Colors({{194, 80}, {196, 81}}), std::vector({kWhite, bar}));
    EXPECT_NE(bar, kWhite);
}

TEST(Renderer, TexturesStayWithinABudgetThatSparesThePreparedPictures) {
    const LogCapture log;
    Screen screen({90, 160});
    // A missing picture is logged each time that it is decoded.
    const DrawCommand prepared = Command(PictureShape{Sprite("Sprites/none")}, {0, 0}, {100, 100});
    screen.renderer.Prepare(std::get<PictureShape>(prepared.shape), prepared.size);
    while (screen.renderer.PrepareNext()) {
    }
    EXPECT_EQ(log.Count("cannot be shown"), 1);

    // Each frame needs a new number at size 900, and the coin grows from 1000 to 2194 units, which
    // together would overrun the limit of five screens of four-byte pixels, 288000 bytes.
    for (int i = 0; i < 200; ++i) {
        screen.renderer.Present(
            {Command(kCoin, {0, 0}, Vec2(1000 + 6 * i)), screen.Line(std::to_string(i), {}, {900})});
    }
    EXPECT_LT(screen.renderer.TextureBytes(), 5u * 90 * 160 * 4);
    screen.renderer.Present({prepared});
    // Had the prepared picture been dropped to make room, showing it would have decoded it again
    // and the count would be 2.
    EXPECT_EQ(log.Count("cannot be shown"), 1);
}

std::vector<Bitmap::Pixel> PixelsOf(const Bitmap& line) {
    std::vector<Bitmap::Pixel> pixels;
    for (int y = 0; y < line.Size().y; ++y) pixels.insert(pixels.end(), line.Row(y), line.Row(y) + line.Size().x);
    return pixels;
}

TEST(Fonts, CharactersThatInterLacksAreDrawnAsThemselvesWithinTheirMeasure) {
    Fonts fonts(*FileAssets::OfThisProgram());
    constexpr float kScale = 0.25f;
    const Font font{120, FontWeight::Bold};
    // Unassigned, so no font has it, and Inter draws its box.
    std::vector<std::vector<Bitmap::Pixel>> seen{PixelsOf(fonts.Rasterise("\u0378", font, kScale)->bitmap)};
    for (const std::string_view line : {"王", "小", "さ", "김", "李雷 Lei"}) {
        SCOPED_TRACE(line);
        const Bitmap bitmap = fonts.Rasterise(line, font, kScale)->bitmap;
        const std::vector<Bitmap::Pixel> pixels = PixelsOf(bitmap);
        EXPECT_TRUE(std::ranges::any_of(pixels, [](Bitmap::Pixel pixel) { return pixel.a > 0; }));
        // As `seen` starts with the box, a line may match neither that nor any line before it,
        // which a fallback drawing one glyph for everything would do.
        EXPECT_EQ(std::ranges::count(seen, pixels), 0);
        EXPECT_NEAR(bitmap.Size().x, fonts.Measure(line, font) * kScale, 2);
        seen.push_back(pixels);
    }
}

TEST(Fonts, TheFallbackIsOpenedOnlyForACharacterThatInterLacks) {
    const ScratchFolder assets;
    std::filesystem::create_directory(assets.Folder() / "Fonts");
    const FileAssets installed = *FileAssets::OfThisProgram();
    // Only these four fonts are linked in, so a fallback sought in this folder is not found, and
    // the log then tells that it was sought.
    for (const char* weight : {"Medium", "SemiBold", "Bold", "ExtraBold"}) {
        const std::string file = std::string("Fonts/Inter-") + weight + ".otf";
        std::filesystem::create_symlink(installed.Locate(file), assets.Folder() / file);
    }
    const LogCapture log;
    Fonts fonts{FileAssets(assets.Folder())};
    for (const std::string_view line : {"Robin", "Zoë Ærø"}) EXPECT_TRUE(fonts.Rasterise(line, {}, 1));
    EXPECT_EQ(log.Count("cannot be used"), 0);
    // Without the fallbacks, Inter's box stands in, and each missing one is told of once.
    EXPECT_TRUE(fonts.Rasterise("王", {}, 1));
    const int missing = log.Count("cannot be used");
    EXPECT_GE(missing, 1);
    EXPECT_GT(fonts.Measure("王 Robin", {}), fonts.Measure(" Robin", {}));
    EXPECT_TRUE(fonts.Rasterise("李", {}, 1));
    EXPECT_EQ(log.Count("cannot be used"), missing);
}

/// Where `piece` is most like a stretch of `line`, the two lined up at the middle of their capitals.
Likeness BestMatch(const Fonts::Line& line, const Fonts::Line& piece) {
    // Passed as both ends of the vertical range, so that the search moves the piece only sideways.
    const auto down = static_cast<int>(std::lround(line.middle - piece.middle));
    return BestPlace(line.bitmap, piece.bitmap, down, down);
}

/// Below this, a line shows the box that a font draws for a character it lacks: drawn right, none comes so close.
constexpr float kLikeABox = 0.3f;

TEST(Fonts, NamesInEveryScriptAreDrawnWithoutTheBoxOfAMissingCharacter) {
    Fonts fonts(*FileAssets::OfThisProgram());
    constexpr float kScale = 0.25f;
    for (const Font font : {Font{160}, Font{160, FontWeight::ExtraBold}}) {
        // Unassigned, so no font has it.
        const Fonts::Line box = *fonts.Rasterise("\u0378", font, kScale);
        // A single line sets `boxed`, and it shows that the search does find a box that is there;
        // without it, a search that never matched would pass every case.
        const struct {
            std::string_view line;
            bool coloured = false;
            bool boxed = false;
        } cases[] = {
            {"مريم"},
            {"דוד"},
            {"Ali علي 42"},
            {"Sam 🎲", true},
            {"👍🏽 Zoë", true},
            {"प्रिया"},
            {"สมชาย"},
            {"ნინო"},
            {"Արամ"},
            {"王小明"},
            {"فاطمة، (٢٠)"},
            {"Sam \u0378", false, true},
            // N'Ko, Adlam, Javanese, Ol Chiki, Vai, Yi, Gothic, and Latin letters that Inter lacks.
            {"ߡߊߡߊߘߎ"},
            {"𞤀𞤢𞤥𞤢𞤣𞤵"},
            {"ꦱꦸꦂꦪ"},
            {"ᱥᱟᱱᱛᱟᱲᱤ"},
            {"ꕙꔤ"},
            {"ꆈꌠ"},
            {"𐍅𐌿𐌻𐍆𐌹𐌻𐌰"},
            {"Aꞌxa"},
            // What a reply's broken bytes are read as.
            {"Bad\uFFFDName"},
        };
        for (const auto& [line, coloured, boxed] : cases) {
            SCOPED_TRACE(line);
            const Fonts::Line drawn = *fonts.Rasterise(line, font, kScale);
            EXPECT_EQ(BestMatch(drawn, box).miss < kLikeABox, boxed) << BestMatch(drawn, box).miss;
            EXPECT_NEAR(drawn.bitmap.Size().x, fonts.Measure(line, font) * kScale, 2);
            const auto isColoured = [](Bitmap::Pixel pixel) { return pixel.a > 128 && pixel.r != pixel.b; };
            EXPECT_EQ(std::ranges::any_of(PixelsOf(drawn.bitmap), isColoured), coloured);
        }
    }
}

TEST(Fonts, RightToLeftScriptsAreJoinedAndReadFromTheRightAmongLeftToRightWords) {
    Fonts fonts(*FileAssets::OfThisProgram());
    const Font font{160};
    constexpr float kScale = 0.25f;
    float letters = 0;
    // Measured one by one, the letters take the shapes they have alone; joined in the name they
    // must come out over 5% narrower.
    for (const std::string_view letter : {"م", "ر", "ي", "م"}) letters += fonts.Measure(letter, font);
    EXPECT_LT(fonts.Measure("مريم", font), 0.95f * letters) << "the letters stand apart as they do alone";

    const auto place = [&](std::string_view line, std::string_view piece) {
        const Likeness match = BestMatch(*fonts.Rasterise(line, font, kScale), *fonts.Rasterise(piece, font, kScale));
        // Even a poor match has a place, so without this check the comparisons of x could rest on
        // chance.
        EXPECT_LT(match.miss, kLikeABox) << piece << " is not in " << line;
        return match.place.x;
    };
    // The first letter of a Hebrew name is at its right end.
    EXPECT_GT(place("שלום", "ש"), place("שלום", "ם"));
    // Latin words and numbers keep their order, and the Arabic word stands after the number that follows it.
    EXPECT_LT(place("Ali علي 42", "Ali"), place("Ali علي 42", "42"));
    EXPECT_LT(place("Ali علي 42", "42"), place("Ali علي 42", "علي"));
    // Alone, an Arabic name runs from the right, the number at its left.
    EXPECT_LT(place("علي 42", "42"), place("علي 42", "علي"));
}

TEST(Bitmap, ShrinkingAveragesAndLetsNoHiddenColourSeepIn) {
    Bitmap stripes({4, 1});
    // Clear green and opaque red alternate. The alphas average (0 + 255 + 0 + 255) / 4 = 127.5,
    // rounded to 128, while red stays at 255 because colours count by their alpha; a plain average
    // would mix in the green.
    for (int x = 0; x < 4; ++x) stripes.Row(0)[x] = x % 2 ? Bitmap::Pixel{.r = 255, .a = 255} : Bitmap::Pixel{.g = 255};
    EXPECT_EQ(*stripes.Resampled({1, 1}).Row(0), (Bitmap::Pixel{.r = 255, .a = 128}));
}

}  // namespace
}  // namespace Solitaire::Testing
