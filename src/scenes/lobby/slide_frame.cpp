/*
 * Gives lobby slides their frame: a GuiSlide component, a layout as page or dialog, and the two
 * animations that show and hide them. SetPage and SetDialog both end in SetLooks, which attaches
 * the nodes and registers the "Appear" and "Disappear" states. One opacity value drives both the
 * fade and the vertical shift, so the two cannot drift apart.
 */
#include "scenes/lobby/slide_frame.h"

#include <algorithm>

#include "engine/animator.h"
#include "screens/shell/gui_slider.h"
#include "toolkit/tweens/ease_anim.h"

namespace Solitaire::Scenes {
namespace {

using GUI::GuiSlide;
using GUI::GuiSlider;

constexpr float kFadeSeconds = 0.2f;
constexpr float kRise = 80;

float Eased(float moment) {
    return GameUtils::Ease(GameUtils::EaseAnim::EaseOutCubic, moment);
}

}  // namespace

Action OpenSlide(std::string_view description) {
    // The description is copied into a string, since the view may be gone by the time of the
    // click. The navigator is also looked up then, and without one the click does nothing.
    return Unowned([key = std::string(description)] {
        if (GuiSlider* navigator = GuiSlider::Instance()) navigator->Open(key);
    });
}

SlideFrame::SlideFrame(std::string_view description, float footerHeight)
    : Node(std::string(description)), _footerHeight(footerHeight) {
    // GuiSlide is added here because Slide() and the methods below rely on finding it. The opacity
    // of 0 keeps a new slide unseen until its first fade.
    Fill().Add<GuiSlide>(description);
    Object().SetOpacity(0);
}

Action SlideFrame::Dismiss() const {
    return Bind(Slide(), [slide = Ref(&Slide())] { GuiSlider::Instance()->HideGuiSlidePopUp(slide); });
}

void SlideFrame::SetPage(std::string title, const Node& content, const PageOptions& options) const {
    const Node back = IconButton(Slide().description + "-back", "back", options.back);
    const Node page = Page(Header(back, std::move(title), options.trailing), content);
    // The padding keeps the page's content clear of the footer; a dialog or custom looks get no
    // such room.
    SetLooks(page.Padding({.bottom = _footerHeight}), page);
}

void SlideFrame::SetDialog(std::string title, const Node& content) const {
    const Node panel = DialogPanel(Title(std::move(title)), content);
    SetLooks(Scrim().Child(panel), panel);
}

void SlideFrame::SetLooks(const Node& looks, const Node& moving) const {
    Child(looks);
    // The resting place is read once, now, so the moving part must already be in position. From
    // there its y is 80 lower at opacity 0, 40 lower at 0.5 and exact at 1.
    const auto show = [part = Ref(&moving.Object()), rest = moving->AnchoredPosition()](SceneObject& slide,
                                                                                        float opacity) {
        slide.SetOpacity(opacity);
        part->SetAnchoredPosition(rest - Vec2(0, kRise * (1 - opacity)));
    };
    // Each fade goes on from where the other left off, so that a slide which a gate turns away at once never flashes.
    const auto fadeIn = [show](SceneObject& slide, float moment) {
        // If a fade-out stopped at 0.6, the slide holds 0.6 until the eased value passes it,
        // roughly a quarter of the way in, and then goes on to 1.
        show(slide, std::max(slide.Opacity(), Eased(moment)));
    };
    const auto fadeOut = [show](SceneObject& slide, float moment) {
        show(slide, std::min(slide.Opacity(), 1 - Eased(moment)));
    };
    auto& animator = Add<Animator>();
    animator.AddState("Appear", {kFadeSeconds, fadeIn});
    // Parking is the closing step of the fade-out, so the slide stays in place while it can still
    // be seen.
    animator.AddState("Disappear", {kFadeSeconds, fadeOut, [](SceneObject& slide) { slide.Get<GuiSlide>()->Park(); }});
}

}  // namespace Solitaire::Scenes
