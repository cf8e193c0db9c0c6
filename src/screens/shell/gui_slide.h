#pragma once

#include <string>
#include <string_view>

#include "engine/scene_object.h"

namespace Solitaire::GUI {

/// The descriptions by which the navigator and the screens find slides.
namespace Slides {
inline constexpr std::string_view kHome = "home";
inline constexpr std::string_view kPlay = "play";
inline constexpr std::string_view kPlayForMoney = "playformoney";
inline constexpr std::string_view kFriendJostra = "friendjostra";
inline constexpr std::string_view kDeposit = "deposit";
inline constexpr std::string_view kEnableGeolocation = "enablegeolocation";
inline constexpr std::string_view kGeolocationBlock = "geolocationblock";
inline constexpr std::string_view kTopupNotification = "topupnotification";
inline constexpr std::string_view kNoBrowser = "nobrowser";
}  // namespace Slides

/// One full-screen panel of the lobby, on that panel's root object. A slide is moved out of sight rather than
/// deactivated, so its screens hear replies wherever it is.
class GuiSlide : public Component {
public:
    explicit GuiSlide(std::string_view key = {}) : description(key) {}

    /// Whether the navigator last made this slide current. Being shown as a pop-up does not count.
    bool GetIsActive() const { return _isActive; }
    /// Raises `OnActiveChanged`.
    void SetIsActive(bool status);
    /// The two halves of `OnActiveChanged`; opening a screen loads it by `slide.WhenOpened(Bind(screen, ...))`.
    void WhenOpened(Action action);
    void WhenLeft(Action action);

    SceneObject& SlideRT() const { return Object(); }
    /// The slide's length along the ring, which runs upwards: its height.
    float Width() const;
    Vec2 AnchoredPosition() const;
    void Set(Vec2 position) { SetAnchoredPosition(position); }
    void SetAnchoredPosition(Vec2 position);
    float GetDistToNext() const { return DistanceTo(Next); }
    float GetDistToPrev() const { return DistanceTo(Prev); }
    /// Moves the slide well below the screen, where it costs nothing to draw.
    void Park();

    Ref<GuiSlide> Prev, Next;
    std::string description;
    /// While this slide is current, only the player (`GuiSlider::Open`) or another such slide can replace it.
    bool holdsScreen = false;

    /// True when the slide has become current, at the lobby's start too, and false when it has stopped being so.
    /// A subscriber may navigate, as a closed access gate does.
    Event<bool> OnActiveChanged;
    /// True when it has been opened as a pop-up, and false when that has closed by whatever route.
    Event<bool> OnPopUpChanged;

private:
    float DistanceTo(const Ref<GuiSlide>& neighbour) const;

    bool _isActive = false;
};

}  // namespace Solitaire::GUI
