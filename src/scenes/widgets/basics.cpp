/*
 * Supplies the small builders from which the screens are put together: groups, surfaces, texts and
 * pictures. Each makes or takes a `Node`, adds components to it and returns it, so that calls can
 * be nested and chained. A `Node` is a handle, which is why builders that take one by const
 * reference still change the caller's object. Larger builders call the smaller ones, so a change
 * to `Row`, `Filled` or `Label` reaches many screens.
 */
#include "scenes/widgets/basics.h"

#include "engine/ui/layout_group.h"
#include "toolkit/components/rotate_object.h"
#include "toolkit/progress_sliders.h"

namespace Solitaire::Scenes {

using namespace Theme;

Node Column(const Nodes& children, float gap) {
    return Node().With<LayoutGroup>(LayoutGroup::Direction::Column).Gap(gap).Children(children);
}

Node Row(const Nodes& children, float gap) {
    return Node().With<LayoutGroup>(LayoutGroup::Direction::Row).Gap(gap).Children(children);
}

Node EvenRow(const Nodes& children, float gap) {
    // This changes the very nodes passed in, so a child used here keeps growing wherever the
    // caller puts it.
    for (const Node& child : children) child.Grow();
    return Row(children, gap).Align(Alignment::Stretch);
}

Node Spacer() {
    return Node().Grow();
}

Node Layer(const Nodes& children) {
    return Node().Fill().Children(children);
}

Node Box(Color color, float radius) {
    return Filled(Node(), color, radius);
}

Node Filled(const Node& node, Color color, float radius) {
    return node.With<Image>(Sprite::Solid(), color, radius);
}

// Uses `Add` and not `With`, since the border is set on the image itself and `Add` returns the
// component.
Node Outlined(const Node& node, Color color, float radius) {
    node.Add<Image>(Sprite::Solid(), color, radius).SetBorder(kOutline);
    return node;
}

Node Gilded(const Node& node, float radius) {
    constexpr Color kTop = Color::Hex(0xFFD470);
    constexpr Color kBottom = Color::Hex(0xEFAE2E);
    // The shade is the ratio of the bottom colour to the top one, channel by channel: red is 239 /
    // 255, about 0.94, and blue 46 / 112, about 0.41. No channel of `kTop` may be zero, as each is
    // a divisor.
    node.Add<Image>(Sprite::Solid(), kTop, radius)
        .SetShade({kBottom.r / kTop.r, kBottom.g / kTop.g, kBottom.b / kTop.b});
    return node;
}

Node Panel(const Nodes& children, float gap) {
    return Filled(Column(children, gap).Padding(Insets::All(kPadding)));
}

Node Divider() {
    return Box(kLine).Height(4);
}

Node Label(std::string text, const TextStyle& style) {
    return Node().With<Text>(std::move(text), style);
}

// Starts empty, for a name that arrives later. `HoldingNames` is set on the `Text` that `Label`
// has just added.
Node NameLabel(const TextStyle& style) {
    Node label = Label("", style);
    label.Get<Text>().HoldingNames();
    return label;
}

Node Title(std::string text) {
    return Label(std::move(text), kTitle.Centered().Lines(3));
}

Node Body(std::string text) {
    return Label(std::move(text), kBody.Centered().Lines(12));
}

Node SectionLabel(std::string text) {
    return Label(std::move(text), kOverline);
}

// The pill is the word's own colour at 17 percent opacity, so one argument sets both and they
// always match.
Node Chip(std::string text, Color color) {
    const Node word = Label(std::move(text), {{60, FontWeight::Bold}, color});
    return Filled(Row({word}).Padding(Insets::Symmetric(56, 0)).Height(120), color.WithAlpha(0.17f), kRound);
}

Node Badge(std::string count) {
    const Node number = Label(std::move(count), {{60, FontWeight::Bold}, kText, TextAlign::Center});
    // The negative insets let the number reach 20 past the disc on every side, 112 + 40 = 152
    // wide, so that a longer count has more room than the disc gives.
    return Box(kCardRed, kRound).Size(112, 112).Child(number.Fill(Insets::All(-20)));
}

// The spacer takes up the slack and pushes the value to the end. It has a gap on either side,
// which is why the gap is halved: 30 + 30 keeps at least 60 between caption and value.
Node Fact(std::string caption, const Node& value) {
    return Row({Label(std::move(caption), kBody), Spacer(), value}, kGap / 2);
}

// `append` takes a `string_view` as it is. The name "star" gives "Sprites/Icons/star", so an
// icon's name must match its picture's.
Sprite IconSprite(std::string_view name) {
    return Sprite(std::string("Sprites/Icons/").append(name));
}

Node Picture(Sprite sprite, float width, float height) {
    return Node().With<Image>(sprite).Size(width, height);
}

Node Icon(std::string_view name, Color color, float size) {
    return Node().With<Image>(IconSprite(name), color).Size(size, size);
}

Node Avatar(float size, Sprite sprite) {
    return Picture(sprite, size, size);
}

Node Money(const Node& label) {
    return Row({Picture(Sprite("Sprites/Ui/coin"), 88, 88), label}, 16);
}

// The turning is left to the component; the icon itself is like any other.
Node Spinner(float size, Color color) {
    return Icon("spinner", color, size).With<GameUtils::RotateObject>();
}

Node ProgressBar(float height, Color track) {
    const Node bar = Box(track, kRound).Height(height);
    // The slider sits on the track and drives the box inside it, which is bound as `fillImage`.
    // The box fills the whole track by layout, and the slider decides how much of it shows.
    return bar.Child(Box(kAction, kRound).Fill().As(bar.Add<GameUtils::SimpleSlider>().fillImage));
}

// The vertical padding is twice the horizontal one, 160 against 80, to set the message apart from
// what is around it.
Node EmptyState(std::string_view icon, std::string title, std::string hint) {
    return Column(
               {Icon(icon, kMuted, 192), Label(std::move(title), kHeading.Centered().Lines(2)), Body(std::move(hint))},
               kGap / 2)
        .Padding(Insets::Symmetric(kPadding, 2 * kPadding));
}

}  // namespace Solitaire::Scenes
