/*
 * Builds the controls that hold a value: text fields, switches, choices, sliders, dropdowns and
 * scrolling views. The pattern is the same throughout: add the component to a node, build the
 * parts that it moves or shows, and bind those parts to its fields with `As`. The component does
 * the work from then on, so a part left unbound is one that it cannot reach.
 */
#include "scenes/widgets/inputs.h"

#include "engine/ui/layout_group.h"
#include "scenes/widgets/buttons.h"

namespace Solitaire::Scenes {

using namespace Theme;

Node TextField(std::string name, std::string placeholder) {
    const Node field = Outlined(Box(kBackground, kRadius), kLine).Named(std::move(name)).Height(kButtonHeight);
    auto& input = field.Add<InputField>();
    // Placeholder, text and caret share one clipped area, set in by the padding, so a long entry
    // is cut off there and does not run over the outline. The caret starts inactive.
    return field.Child(Node()
                           .Fill(Insets::Symmetric(kPadding, 0))
                           .Clipped()
                           .Children({
                               Label(std::move(placeholder), kBody.Sized(84)).Fill().As(input.placeholder),
                               Label("", kBody.Sized(84).Colored(kText)).At(Anchor::Left).As(input.label),
                               Box(kAction).Size(8, 112).At(Anchor::Left).Inactive().As(input.caret),
                           }));
}

Node PasswordField(std::string name, std::string placeholder) {
    // A password field is a text field in all but this flag, so changes to `TextField` show in
    // both.
    Node field = TextField(std::move(name), std::move(placeholder));
    field.Get<InputField>().masked = true;
    return field;
}

Sprite SwitchSprite(bool on) {
    return Sprite(on ? "Sprites/Ui/switch-on" : "Sprites/Ui/switch-off");
}

Node SettingLine(std::string_view icon, std::string label, const Node& look) {
    return Row({Icon(icon, kMuted), Label(std::move(label)).Grow(), look}).Height(kTouch);
}

Node SwitchLine(std::string name, std::string_view icon, std::string label) {
    const Node on = Picture(SwitchSprite(true), 240, 136);
    const Node off = Picture(SwitchSprite(false), 240, 136);
    // Both pictures lie in one box of their own size, 240 by 136, so the line does not shift when
    // the toggle shows one in place of the other.
    const Node line = SettingLine(icon, std::move(label), Node().Size(240, 136).Children({on, off}));
    auto& toggle = line.Add<Toggle>();
    on.As(toggle.onGraphic);
    off.As(toggle.offGraphic);
    return line.Named(std::move(name));
}

// The outlined pill is the toggle's `onGraphic`, so it marks the choice that is on; the label is a
// separate child and stays in view either way.
Node Choice(std::string name, std::string label) {
    const Node choice = Node(std::move(name)).Height(kTouch);
    return choice.Children({
        Outlined(Box(kLine, kRound), kAction, kRound).Fill().As(choice.Add<Toggle>().onGraphic),
        Label(std::move(label), kStrong.Centered()).Fill(Insets::Symmetric(kGap / 2, 0)),
    });
}

// The `ToggleGroup` goes on the bar that holds the choices, so choices that exclude one another
// must be passed in one call.
Node Choices(const Nodes& choices) {
    return Filled(EvenRow(choices, 0), kBackground, kRound).With<ToggleGroup>();
}

Node ValueSlider(std::string name) {
    constexpr float kHandle = 112;
    constexpr float kTrack = 24;
    const Node control = Node(std::move(name)).Height(kTouch);
    auto& slider = control.Add<Slider>();
    // The insets are 112 / 2 = 56 at the sides and (260 - 24) / 2 = 118 above and below, which
    // leaves a track 24 high. Half a handle of room at each end keeps the handle inside the
    // control when it is centred on either end of the track.
    return control.Child(Box(kLine, kRound)
                             .Fill(Insets::Symmetric(kHandle / 2, (kTouch - kTrack) / 2))
                             .Children({
                                 Box(kGood, kRound).Fill().As(slider.fill),
                                 Box(kText, kRound).Size(kHandle, kHandle).As(slider.handle),
                             }));
}

// `name` is taken by reference because it is used again for each option, while `options` is taken
// by value to be moved into the component.
Node DropdownList(const std::string& name, std::vector<std::string> options) {
    const Insets padding = Insets::Symmetric(kPadding, 0);
    const Node head = Row({}).Named(name).Padding(padding).Height(kButtonHeight);
    auto& dropdown = head.Add<Dropdown>();
    head.Children({Label("").Grow().As(dropdown.caption), Icon("down", kMuted, 96)});

    // Head and list stand in one column, so opening the list makes the whole control taller. It
    // starts folded.
    const Node list = Column({Divider()}, 0).Inactive().As(dropdown.list);
    for (int i = 0; i < std::ssize(options); ++i) {
        // Each option passes its own index to `Choose`, the same number that ends its name, so the
        // rows must keep the order of `options`.
        list.Child(Tappable(Row({Label(options[i], kBody)}).Padding(padding).Height(kTouch),
                            name + "-" + std::to_string(i), Bind(dropdown, &Dropdown::Choose, i)));
    }
    // Moved only after the loop, which still reads the texts for its labels.
    dropdown.options = std::move(options);
    return Outlined(Filled(Column({head, list}, 0), kBackground), kLine);
}

Node Scrolling(const Node& content) {
    // Only a layout group can work out its height from its children; for other content the height
    // is left as it is.
    if (content->Get<LayoutGroup>()) content.FitHeight();
    const Node view = Node().Grow().Clipped();
    // The content hangs from the top of the clipped view and may be taller than it; the scroll
    // view moves it through this binding.
    return view.Child(content.Along(Anchor::Top).As(view.Add<ScrollView>().content));
}

}  // namespace Solitaire::Scenes
