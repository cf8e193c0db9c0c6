/*
 * Lists the texts a viewer can make out, by painting the stage into a list of draw commands
 * instead of onto a display. The painter also names the component behind each command, so a text's
 * commands can be picked out and tested against the later ones, which lie above them.
 */
#include <algorithm>
#include <array>
#include <span>

#include "drive/screen.h"
#include "engine/engine.h"
#include "engine/painter.h"
#include "engine/ui/text.h"
#include "platform/file_assets.h"

namespace Solitaire::Drive {
namespace {

/// The share of a text's own colour below which the eye makes nothing of it.
constexpr float kFaintest = 0.03f;

/// How much a command hides what lies beneath it at a point, from 0 to 1.
float CoverAt(const DrawCommand& command, Vec2 point) {
    if (!command.Bounds().Contains(point)) return 0;
    // The bounds of a turned shape can take in points outside it, so the point is tested again in
    // the shape's own frame.
    const Vec2 local = Transform{command.center, command.scale, command.degrees}.Invert(point);
    if (!Rect::Around({0, 0}, command.size).Contains(local)) return 0;
    if (const auto* box = std::get_if<BoxShape>(&command.shape)) {
        return box->border > 0 ? 0 : command.color.a * box->shade.value_or(Color()).a;
    }
    const auto* picture = std::get_if<PictureShape>(&command.shape);
    const auto* files = dynamic_cast<const Platform::FileAssets*>(&Host().assets);
    return picture && files && files->IsOpaquePicture(picture->sprite.Path()) ? command.color.a : 0;
}

bool ShowsThrough(const DrawCommand& line, std::span<const DrawCommand> above) {
    const Rect bounds = line.Bounds();
    return std::ranges::any_of(std::array{0.5f, 0.05f, 0.275f, 0.725f, 0.95f}, [&](float across) {
        const Vec2 point = bounds.PointAt({across, 0.5f});
        float left = line.color.a;
        // Covers multiply: two of 0.9 leave 0.01 of a solid text, which is below kFaintest, while
        // one leaves 0.1 and the text still shows.
        for (auto cover = above.begin(); cover != above.end() && left >= kFaintest; ++cover) {
            left *= 1 - CoverAt(*cover, point);
        }
        return left >= kFaintest;
    });
}

}  // namespace

std::vector<std::string> VisibleTexts() {
    SceneObject& stage = Engine::Current().Stage();
    stage.UpdateLayout();
    DrawList frame;
    std::vector<const Component*> authors;
    Painter::Paint(stage, frame, &authors);

    std::vector<std::string> texts;
    const Text* last = nullptr;
    for (std::size_t i = 0; i < frame.size(); ++i) {
        const auto* text = dynamic_cast<const Text*>(authors[i]);
        // A text with several commands in a row is listed once, at the first that shows.
        if (!text || text == last || !ShowsThrough(frame[i], std::span(frame).subspan(i + 1))) continue;
        texts.push_back(text->GetText());
        last = text;
    }
    return texts;
}

}  // namespace Solitaire::Drive
