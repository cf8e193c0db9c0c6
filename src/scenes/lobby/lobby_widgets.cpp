/*
 * Composes small pieces of lobby layout from the shared widgets; apart from the balance button,
 * which carries a controller and opens the deposit slide, they only arrange what they are given.
 */
#include "scenes/lobby/lobby_widgets.h"

#include "scenes/lobby/slide_frame.h"
#include "screens/play/coins_gui_controller.h"

namespace Solitaire::Scenes {

using namespace Theme;

Node BalanceButton(std::string name) {
    const Node amount = Label("", kHeading);
    const Node plus = Box(kGood, kRound).Size(152, 152).Child(Icon("plus", kInk, 88));
    const Node pill =
        Filled(Row({Money(amount).Gap(20), plus}, 48).Padding({52, 0, 28, 0}).Height(208), kPanel, kRound);
    // The tap area is the outer row of height `kTouch`, not just the pill inside it.
    Node button = Tappable(Row({pill}).Height(kTouch), std::move(name), OpenSlide(GUI::Slides::kDeposit));
    // The controller sits on the button itself, so the label can be handed over only once the
    // button exists.
    amount.As(button.Add<GUI::CoinsGUIController>().balanceAmountText);
    return button;
}

Node FeltPanel(const Nodes& children, float gap) {
    return Column(children, gap).Padding(Insets::All(kMargin)).With<Image>(Sprite("Sprites/Ui/felt"), Color{}, kMargin);
}

Node Emblem(std::string_view icon, Color color, float size) {
    // The icon takes half the disc's size, so the default of 360 gives an icon of 180.
    return Box(color.WithAlpha(0.14f), kRound).Size(size, size).Child(Icon(icon, color, size / 2));
}

Node Prompt(const Node& emblem, const Node& paragraph, const Nodes& buttons) {
    return Column({emblem, paragraph, Column(buttons, kGap * 2 / 3).Padding({.top = kGap / 2})});
}

Node LargeMoney(const Node& label) {
    return Row({Picture(Sprite("Sprites/Ui/coin"), 120, 120), label}, 32);
}

Node Figure(std::string caption, const Node& value) {
    return Panel({Label(std::move(caption), kOverline.Centered()), Row({value}).Justify(Alignment::Center)}, 16);
}

Node AboveActions(const Nodes& top, const Nodes& actions) {
    // The upper column takes all the height left over, which is what pushes the actions to the
    // bottom.
    return Column({Column(top).Grow(), Column(actions, kGap * 2 / 3)}).Padding({.bottom = kMargin});
}

}  // namespace Solitaire::Scenes
