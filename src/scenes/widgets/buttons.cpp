/*
 * Builds the app's buttons out of plain groups and labels. `Tappable` is the one place where a
 * node becomes a button, and the other builders reach it directly or through `Captioned`. The
 * styles differ in the surface that they put behind the caption afterwards.
 */
#include "scenes/widgets/buttons.h"

#include "toolkit/sound/sound_components.h"

namespace Solitaire::Scenes {
namespace {

using namespace Theme;

// Adds no image, so that each caller can paint its own surface. The label must stay the row's
// first child, since that is where a button's caption is looked for.
Node Captioned(std::string name, std::string label, const TextStyle& style, Action action) {
    const Node button = Row({Label(std::move(label), style)})
                            .Justify(Alignment::Center)
                            .Padding(Insets::Symmetric(kGap, 0))
                            .Height(kButtonHeight);
    return Tappable(button, std::move(name), std::move(action));
}

}  // namespace

Node Tappable(const Node& node, std::string name, Action action) {
    return node.Named(std::move(name)).With<Button>(std::move(action)).With<GameUtils::ButtonClickSound>();
}

// Works on a finished button: the node must already carry its control, so wrap this around the
// result of the other builders.
Node Committing(const Node& button) {
    button.Get<Control>().SetCommits(true);
    return button;
}

Node PrimaryButton(std::string name, std::string label, Action action) {
    return Gilded(Captioned(std::move(name), std::move(label), kHeading.Colored(kInk), std::move(action)));
}

Node QuietButton(std::string name, std::string label, Action action) {
    return Outlined(Captioned(std::move(name), std::move(label), kHeading, std::move(action)), kMuted, kRound);
}

Node SoftButton(std::string name, std::string label, Action action) {
    return Filled(Captioned(std::move(name), std::move(label), kHeading, std::move(action)), {1, 1, 1, 0.15f}, kRound);
}

Node TextButton(std::string name, std::string label, Action action, Color color) {
    // The later `Height` replaces the one from `Captioned`, 260 in place of 272, as there is no
    // surface to give the button its look.
    return Captioned(std::move(name), std::move(label), kStrong.Colored(color), std::move(action)).Height(kTouch);
}

Node IconButton(std::string name, std::string_view icon, Action action, Color color) {
    // The icon is 128 wide but the node that takes the tap is 260 by 260, so the target is much
    // larger than the picture.
    return Tappable(Node().Size(kTouch, kTouch).Child(Icon(icon, color)), std::move(name), std::move(action));
}

// The label grows, which pushes the arrow to the far end of the line.
Node MenuButton(std::string name, std::string_view icon, std::string label, Action action) {
    const Node line = Row({Icon(icon, kMuted), Label(std::move(label)).Grow(), Icon("forward", kMuted, 96)});
    return Tappable(line.Height(kTouch), std::move(name), std::move(action));
}

Node TabHead(std::string name, std::string label) {
    // Built without an action, because choosing a tab is the work of the component that the screen
    // adds. Padding and height are set again to suit a narrow head in a bar.
    Node head = Captioned(std::move(name), std::move(label), kStrong, {})
                    .Padding(Insets::Symmetric(kGap / 2, 0))
                    .Height(kTouch)
                    .With<Image>(Sprite(), kLine, kRound);
    // The image starts with an empty sprite and the button swaps in the solid one when selected,
    // so the pill in `kLine` marks the chosen tab alone.
    head.Get<Button>().sprites.selected = Sprite::Solid();
    return head;
}

// The heads share the width equally and touch, so no strip between two tabs is dead to taps.
Node TabBar(const Nodes& heads) {
    return Filled(EvenRow(heads, 0), kPanel, kRound);
}

}  // namespace Solitaire::Scenes
