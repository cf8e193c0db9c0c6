/*
 * Composes dialogs and pages from smaller nodes and gives windows their fade. `Dialog` puts a
 * `DialogPanel` on a `Scrim` and passes both to `Animated`, which adds the two animator states to
 * the window and returns the same window.
 */
#include "scenes/widgets/windows.h"

#include "engine/animator.h"
#include "toolkit/tweens/ease_anim.h"

namespace Solitaire::Scenes {

using namespace Theme;

Node DialogPanel(const Node& title, const Node& content) {
    const Node panel = Panel({title, content}).Padding({kMargin, 1.25f * kMargin, kMargin, kMargin});
    // Centred at this width, the panel leaves one and a half margins free on either side.
    return panel.Width(kScreenSize.x - 3 * kMargin).FitHeight().At(Anchor::Center);
}

Node Scrim() {
    return Box(kScrim).Fill().Blocking();
}

Node Dialog(std::string title, const Node& content) {
    const Node panel = DialogPanel(Title(std::move(title)), content);
    return Animated(Scrim().Child(panel), panel);
}

Node Header(const Node& backButton, std::string title, const Node& trailing) {
    constexpr float kSide = 32;
    // The title keeps the same inset on both sides even without a trailing button, so it stays
    // centred and clear of the buttons.
    return Node().Height(440).Children({
        backButton.At(Anchor::Left, {kSide, 0}),
        Label(std::move(title), kTitle.Centered()).Fill(Insets::Symmetric(kSide + kTouch, 0)),
        trailing.At(Anchor::Right, {-kSide, 0}),
    });
}

Node Page(const Node& header, const Node& content) {
    const Node body = Column({content.Grow()}).Padding(Insets::Symmetric(kMargin, 0)).Grow();
    return Filled(Column({header, body}, 0), kBackground, 0).Fill().Blocking();
}

Node Animated(const Node& window, const Node& moving) {
    constexpr float kSeconds = 0.2f;
    constexpr float kRise = 80;
    // The rest position is read once, before any animation moves the part, so repeated plays do
    // not drift. At moment 0.5 the ease gives 1 - 0.5^3 = 0.875, which leaves the part 80 * 0.125
    // = 10 from its rest.
    const auto pose = [part = Ref(&moving.Object()), rest = moving->AnchoredPosition()](SceneObject& object,
                                                                                        float moment) {
        const float shown = GameUtils::Ease(GameUtils::EaseAnim::EaseOutCubic, moment);
        object.SetOpacity(shown);
        part->SetAnchoredPosition(rest - Vec2(0, kRise * (1 - shown)));
    };
    auto& animator = window.Add<Animator>();
    animator.AddState("Appear", {kSeconds, [pose](SceneObject& object, float moment) {
                                     object.SetTakesInput(true);
                                     pose(object, moment);
                                 }});
    animator.AddState("Disappear", {kSeconds, [pose](SceneObject& object, float moment) {
                                        object.SetTakesInput(false);
                                        pose(object, 1 - moment);
                                    }});
    return window;
}

}  // namespace Solitaire::Scenes
