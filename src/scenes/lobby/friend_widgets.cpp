/*
 * Builds the pieces that rows of friends, requests and challenges share, and the wrapper that ties
 * a list's controller to its page. The builders store their labels in fields of the row's
 * component. What depends on the data, the monogram's letter and the status colour, is set by
 * handlers on the row's OnDisplayed. Those handlers read the text back out of the labels, so the
 * labels have to be filled before the event is raised.
 */
#include "scenes/lobby/friend_widgets.h"

#include <numeric>

#include "engine/names.h"
#include "scenes/lobby/lists.h"
#include "screens/shell/gui_slide.h"

namespace Solitaire::Scenes {
namespace {

using namespace Theme;
using GUI::MyAccount::MyFriend;

constexpr Color kMonogramColors[] = {Color::Hex(0x3B7DDD), Color::Hex(0xC9547A), Color::Hex(0x21906B),
                                     Color::Hex(0x8562D6), Color::Hex(0xC9682C), Color::Hex(0x1F8CA3)};
constexpr float kTintAlpha = 0.17f;

// The match is exact, case included: "waiting" gives kAction, while "Waiting", an empty text or an
// unknown word gives kMuted.
Color StatusColor(std::string_view status) {
    if (status == "WIN" || status == "confirmed" || status == "Received") return kGood;
    if (status == "DEFEAT" || status == "denied") return kBad;
    return status == "waiting" || status == "Send" ? kAction : kMuted;
}

Node Amount(std::string caption, Ref<Text>& field, Color color) {
    return Column({Label(std::move(caption), kCaption.Sized(60)), Money(Label("", kStrong.Colored(color)).As(field))},
                  4);
}

// The slide's change and the component's own enabling and disabling all end in Apply, which works
// out the state afresh, so their order doesn't matter. The slide is looked up among the parents,
// so the node must stand inside one when it is created.
class ScreenSwitch : public Component {
public:
    explicit ScreenSwitch(Component& screen) : _screen(screen) {}

    void OnCreate() override {
        _slide = Object().GetInParents<GUI::GuiSlide>();
        _slide->OnActiveChanged.Subscribe(Bind(this, [this](bool) { Apply(); }));
    }
    void OnEnabled() override { Apply(); }
    void OnDisabled() override { Apply(); }

private:
    void Apply() const { _screen->SetEnabled(IsActiveAndEnabled() && _slide->GetIsActive()); }

    Ref<Component> _screen;
    Ref<GUI::GuiSlide> _slide;
};

}  // namespace

Monogram::Monogram(float size) {
    Filled(*this, kLine, kRound).Size(size, size).Child(Label("", kHeading.Sized(size * 0.46f).Centered()).Fill());
}

Action Monogram::Following(Ref<Text> name) const {
    return Bind(Object(), [&disc = Get<Image>(), &letter = Get<Text>(), name] {
        const std::string_view start = std::string_view(name->GetText()).substr(0, 32);
        letter.SetText(Names::Initial(start));
        // The same bytes always pick the same colour: "Al" adds up to 65 + 108 = 173, and 173 % 6
        // = 5 picks the last one. The unsigned sum wraps instead of going negative, so the index
        // stays in range for bytes above 127 too.
        const unsigned sum = std::accumulate(start.begin(), start.end(), 0u);
        disc.SetColor(kMonogramColors[sum % std::size(kMonogramColors)]);
    });
}

Node Person(MyFriend& row, Ref<Text>& nameField) {
    const Monogram monogram(152);
    const Node name = NameLabel(kHeading).Grow().As(nameField);
    // Following copies the reference, so nameField must already have been set by As above.
    row.OnDisplayed.Subscribe(monogram.Following(nameField));
    return Row({monogram, name}, 44).Grow();
}

Node StatusChip(MyFriend& row, Ref<Text>& statusField) {
    Node chip = Chip("", kMuted).Width(440).Padding(Insets::Symmetric(24, 0)).Justify(Alignment::Center);
    // This must come before the handler is made, which dereferences statusField at once.
    chip.As(statusField);
    row.OnDisplayed.Subscribe(Bind(row, [&back = chip.Get<Image>(), &word = *statusField] {
        word.SetColor(StatusColor(word.GetText()));
        back.SetColor(word.GetColor().WithAlpha(kTintAlpha));
    }));
    return chip;
}

Node Stake(GUI::MyAccount::ChallengeRow& row) {
    return Row({Amount("Entry", row.entryField, kText), Amount("Prize", row.prizeField, kAction)}, 72);
}

Node PillButton(std::string name, std::string label, Color color) {
    const Node pill = Row({Label(std::move(label), kStrong.Sized(72).Colored(color))});
    Filled(pill.Padding(Insets::Symmetric(72, 0)).Height(168), color.WithAlpha(kTintAlpha), kRound);
    return Tappable(Row({pill}).Height(kTouch), std::move(name));
}

Node TwoLines(const Node& row, const Nodes& first, const Nodes& second) {
    const Node lines = Column({Row(first, 40).Height(152), Row(second, 32).Height(kTouch)}, 4);
    return Filled(row).Height(kRowHeight).Child(lines.Fill({kPadding, 56, kPadding, 18}));
}

Node WithRetry(const Node& list, const std::string& name, GUI::ListLoad& load, Action retry) {
    return Column({list.Grow(), RetryNote(name + "-retry", std::move(retry)).As(load.failureNote)}).Grow();
}

Node Enabling(const Node& page, Component& screen) {
    // The screen starts disabled, so that it doesn't run before its page is shown. ScreenSwitch
    // turns it on later.
    screen.SetEnabled(false);
    return page.With<ScreenSwitch>(screen);
}

}  // namespace Solitaire::Scenes
