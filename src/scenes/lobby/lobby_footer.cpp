/*
 * Builds the footer bar with its five tabs and keeps it in step with the navigator. Each
 * navigation calls `Follow`, which looks up the front slide's tab and passes it to the
 * `FooterService`; the service's selection event then recolours the icons. The same call decides
 * whether the bar appears or disappears.
 */
#include "scenes/lobby/lobby_footer.h"

#include "engine/animator.h"
#include "scenes/lobby/slide_frame.h"

namespace Solitaire::Scenes {
namespace {

using namespace Theme;
using GUI::FooterService;
using GUI::Tab;

struct FooterItem {
    Tab tab;
    /// Names the slide, the icon and the control "footer-<slide>".
    std::string_view slide;
    std::string_view label;
};

constexpr FooterItem kItems[] = {
    {Tab::Settings, "settings", "Settings"},
    {Tab::Help, "help", "Help"},
    {Tab::Home, "home", "Home"},
    {Tab::Store, "shop", "Shop"},
    {Tab::GameHistory, "history", "History"},
};

Node Highlight() {
    return Box(kBackground, kRound).Size(268, 268).Child(Gilded(Node().Size(228, 228))).At(Anchor::Center, {0, 100});
}

Node FooterTab(FooterService& service, const FooterItem& item) {
    const Node icon = Icon(item.slide, kMuted, 120);
    // Each icon listens for itself: it turns dark when its own tab is selected and goes back to
    // muted for any other.
    service.OnSelectionChanged.Subscribe(Bind(service, [image = Ref(&icon.Get<Image>()), tab = item.tab](Tab selected) {
        image->SetColor(selected == tab ? kInk : kMuted);
    }));

    const Node node;
    auto& button = node.Add<GUI::FooterTabButton>();
    button.tab = item.tab;
    const Node label = Label(std::string(item.label), kStrong.Sized(68).Colored(kAction).Centered());
    return node.Children({
        Tappable(Node().Size(400, 280).Child(icon), "footer-" + std::string(item.slide), OpenSlide(item.slide)),
        label.Size(420, 96).At(Anchor::Center, {0, -98}).Inactive().As(button.itemText),
    });
}

}  // namespace

void LobbyFooter::Follow(const Ref<GUI::GuiSlide>& front) {
    // Three cases follow: an unassigned slide changes nothing, `Tab::None` hides the bar without
    // touching the selected tab, and a real tab is selected and shown.
    const auto assigned = _tabs.find(front.Get());
    if (assigned == _tabs.end()) return;
    const bool wanted = assigned->second != Tab::None;
    if (wanted) Object().Get<FooterService>()->ChangeTab(assigned->second);
    // Whether the bar takes input stands for whether it is shown. Comparing the two fires a
    // trigger only on a change, so moving from one tabbed slide to another does not replay
    // "Appear".
    if (wanted != Object().TakesInput()) Object().Get<Animator>()->SetTrigger(wanted ? "Appear" : "Disappear");
}

Node Footer(GUI::GuiSlider& navigator) {
    const Node bar = Box(kPanel).Height(LobbyFooter::kHeight).Along(Anchor::Bottom).Blocking();
    auto& service = bar.Add<FooterService>();
    Nodes tabs;
    // `item.slide` serves as icon name, control name and target slide, so a new entry in `kItems`
    // needs an icon and a slide of that name.
    for (const FooterItem& item : kItems) tabs.push_back(FooterTab(service, item));
    tabs.front().Child(Highlight().As(service.highlightObject));

    auto& footer = bar.Add<LobbyFooter>();
    navigator.OnNavigated.Subscribe(Bind(footer, [&footer, &navigator] { footer.Follow(navigator.Front()); }));
    return Animated(bar.Child(EvenRow(tabs, 0).Fill()), bar);
}

}  // namespace Solitaire::Scenes
