/*
 * Builds the row of tiles and, in the same pass, fills in the visual's save name, default name,
 * preview paths and elements. One loop adds the preview path and the element of a choice, so both
 * lists follow the order of `group.choices`.
 */
#include "scenes/widgets/visual_chooser.h"

#include <cmath>
#include <numbers>

#include "engine/animator.h"
#include "scenes/widgets/buttons.h"

namespace Solitaire::Scenes {
namespace {

using namespace Theme;
using Kestrune::Controller::VisualiseElement;

constexpr float kTileHeight = 340;
constexpr float kPreviewHeight = 244;

// A fading swing of two full sine periods. The rotation is 0 at both ends, so the tile comes to
// rest upright; at moment 0.125 it is 3 * 0.875 * 1 = 2.625.
void Wiggle(SceneObject& tile, float moment) {
    tile.SetRotation(3 * (1 - moment) * std::sin(4 * std::numbers::pi_v<float> * moment));
}

Node CheckMark() {
    const Node tick = Box(kAction, kRound).Size(88, 88).Child(Icon("check", kInk, 60));
    return Outlined(Node(), kAction, kGap).Fill().Child(tick.At(Anchor::TopRight, {16, 16}));
}

/// The tile itself takes its choice's name, so the control is an object inside it.
Node Tile(std::string control, const char* caption, float previewAspect) {
    const Node tile = Node().Height(kTileHeight);
    auto& element = tile.Add<VisualiseElement>();
    element.Anim = tile.Add<Animator>();
    element.Anim->AddState(VisualiseElement::kActionTrigger, {0.4f, Wiggle});

    const Node preview = Picture({}, kPreviewHeight * previewAspect, kPreviewHeight).As(element.VisualImage);
    // Must follow the line above, where `As` binds `VisualImage`.
    element.VisualImage->SetRadius(16);
    const Node face = Row({preview, Label(caption, kStrong.Sized(68))}, 36).Justify(Alignment::Center);
    return tile.Children({
        Tappable(Filled(face, kPanel, kGap), std::move(control)).Fill().As(element.Btn),
        CheckMark().Inactive().As(element.CheckMark),
    });
}

}  // namespace

Node VisualChooser(const VisualGroup& group, Kestrune::Controller::GameVisual& visual) {
    visual.SaveName = group.settingsKey;
    // The first choice is the default, so a group needs at least one.
    visual.DefaultName = group.choices.front().name;
    Nodes tiles;
    for (const VisualChoice& choice : group.choices) {
        const std::string control = group.control + ("-" + std::to_string(tiles.size()));
        visual.Previews.emplace_back(std::string(group.previewFolder) + choice.name);
        tiles.push_back(Tile(control, choice.caption, group.previewAspect).AppendTo(visual.Elements));
    }
    return EvenRow(tiles, 40);
}

}  // namespace Solitaire::Scenes
