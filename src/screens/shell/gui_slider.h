#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "screens/shell/gui_slide.h"
#include "toolkit/mono_singleton_generic.h"

namespace Solitaire::GUI {

class geoLocationBlock;

/// The lobby's navigator: one slide is current, and pop-ups may lie over it. Only those take input. There is no history
/// of earlier slides, and a slide that the scene lacks is logged and changes nothing.
class GuiSlider : public MonoSingletonGeneric<GuiSlider> {
public:
    void OnFirstFrame() override;

    /// Asks for the account, and makes the slide current unless the current one holds the screen. A change of slide
    /// closes the pop-ups.
    void ShowGuiSlide(Ref<GuiSlide> slide);
    /// The player's own way to a slide, which no slide can hold out against.
    void Open(std::string_view description);
    void ShowGuiSlidePopUp(Ref<GuiSlide> slide);
    void HideGuiSlidePopUp(Ref<GuiSlide> slide);
    /// Names the current slide without showing it.
    void SetCurrent(Ref<GuiSlide> slide);

    void ShowHomeScreen() { ShowGuiSlide(homeLayer); }
    void ShowPlayScreen() { ShowGuiSlide(Find(Slides::kPlay)); }
    void ShowFriendJostra() { ShowGuiSlide(Find(Slides::kFriendJostra)); }
    void DisplayDepositMoney() { ShowGuiSlide(Find(Slides::kDeposit)); }
    void OpenPlayForMoneyPopUp() { ShowGuiSlidePopUp(Find(Slides::kPlayForMoney)); }
    void ClosePlayForMoneyPopUp() { HideGuiSlidePopUp(Find(Slides::kPlayForMoney)); }
    void ShowTopupNotification() { ShowGuiSlidePopUp(Find(Slides::kTopupNotification)); }
    void HideTopupNotification() { HideGuiSlidePopUp(Find(Slides::kTopupNotification)); }
    /// For a page of the account site that the desktop could not open. The registration page's address may be shown
    /// with it, for the player to open by hand; a deposit's never is, as it carries the player's token.
    void ShowNoBrowserNotice(bool withRegisterUrl = false);
    void HideNoBrowserNotice() { HideGuiSlidePopUp(Find(Slides::kNoBrowser)); }

    /// The slides of the three access gates, each shown over home.
    void ShowLoginRedirectScreen() { ShowGate(loginRedirectSlide); }
    void ShowEnableGeoScreen() { ShowGate(Find(Slides::kEnableGeolocation)); }
    void ShowNotAllowedGeoScreen() { ShowGate(Find(Slides::kGeolocationBlock)); }

    /// The sound and the animation of a window that has an `Animator`.
    void AppearWindow(Ref<Component> window);
    void DisappearWindow(Ref<Component> window);

    Ref<GuiSlide> Find(std::string_view description) const;
    /// The pop-up opened last, or else the current slide.
    Ref<GuiSlide> Front() const { return _popUps.empty() ? current : _popUps.back(); }

    /// Switches every control below the navigator.
    void SetControlActivity(bool activity);
    void OnclickRegister();
    void OnCompleteFunction();
    void DeactivateObject(Ref<SceneObject> object);
    void SetNavi() {}

    /// Every slide, pop-ups included, in the order of the ring.
    std::vector<Ref<GuiSlide>> slides;
    /// When preset, the slide to start with.
    Ref<GuiSlide> current;
    Ref<GuiSlide> homeLayer;
    Ref<GuiSlide> loginRedirectSlide;
    Ref<geoLocationBlock> _geolocationBlock;
    bool useSlideWidth = true;
    std::string _appearTrigger = "Appear";
    std::string _disappearTrigger = "Disappear";
    /// The account site's registration page, and the line of the no-browser notice that gives it.
    std::string registerUrl;
    Ref<SceneObject> registerUrlLine;

    /// `Front` may have changed.
    Event<> OnNavigated;

private:
    void LinkRing();
    void LayOutRing();
    bool MayShow(const GuiSlide& slide) const;
    void MakeCurrent(Ref<GuiSlide> slide);
    void ShowGate(Ref<GuiSlide> gate);
    void Raise(GuiSlide& slide);
    void Lower(GuiSlide& slide);

    std::vector<Ref<GuiSlide>> _popUps;
    /// Home is on show beneath a gate's slide without being current.
    bool _homeIsBackdrop = false;
};

}  // namespace Solitaire::GUI
