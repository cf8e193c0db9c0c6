/*
 * Moves the content by an offset that runs from 0 at the top to `Range` at the end. Wheel and drag
 * may take it beyond, and `Settle` then starts `Coast`, which plays out the remaining speed and
 * springs back. A drag tracks the unresisted offset apart from the one shown. `ScrollTo` ends a
 * coast and keeps to the range.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/game_time.h"
#include "engine/scene_object.h"

namespace Solitaire {
namespace {

constexpr float kUnitsPerNotch = 320;
/// How far the wheel can push past an end, in heights of the view.
constexpr float kWheelOvershoot = 0.1f;
/// The share of a pull past an end that the content follows.
constexpr float kElasticity = 0.5f;
/// Rates of exponential decay, per second.
constexpr float kFriction = 3.5f, kFrictionPastEnd = 40, kSpring = 12;
constexpr float kRestSpeed = 40;
/// A pointer that has rested this many seconds throws nothing when it lets go.
constexpr double kRestTime = 0.1;

}  // namespace

float ScrollView::Offset() const {
    return content->AnchoredPosition().y;
}

void ScrollView::SetOffset(float offset) const {
    content->SetAnchoredPosition({content->AnchoredPosition().x, offset});
}

float ScrollView::Range() const {
    return std::max(0.f, content->Size().y - Object().Size().y);
}

/// Negative before the top, positive past the end.
float ScrollView::Overshoot(float offset) const {
    return offset - std::clamp(offset, 0.f, Range());
}

float ScrollView::VerticalNormalizedPosition() const {
    const float overshoot = Overshoot(Offset());
    // In a view 500 high, 50 units before the top give 1.1, and 50 past the end give -0.1.
    if (overshoot != 0) return (overshoot < 0 ? 1.f : 0.f) - overshoot / std::max(1.f, Object().Size().y);
    return Range() > 0 ? 1 - Offset() / Range() : 1;
}

void ScrollView::SetVerticalNormalizedPosition(float position) {
    content->UpdateLayout();
    ScrollTo((1 - position) * Range());
}

void ScrollView::ScrollTo(float offset) {
    content->UpdateLayout();
    _coasting.Stop();
    _velocity = 0;
    _pulledOffset = offset - Overshoot(offset);
    SetOffset(_pulledOffset);
}

void ScrollView::Arrange() {
    // Brings the offset back into range when sizes change, but leaves a drag or a coast alone,
    // since `ScrollTo` would cut it short.
    if (!_dragging && !_coasting.IsRunning()) ScrollTo(Offset());
}

void ScrollView::OnPointerDown(const PointerEvent& /*event*/) {
    _coasting.Stop();
    _velocity = 0;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    OnPointerDown(event);
    _dragging = true;
    // Starting from the press lets the first `OnDrag` make up the distance moved before the drag
    // began.
    _lastPointerY = event.pressPosition.y;
    _lastDragTime = GameTime::Now();
    // Undoes the resistance in `OnDrag`, so that content caught past an end does not jump: with a
    // range of 500, a shown 550 stands for a pull to 600.
    _pulledOffset = Offset() + Overshoot(Offset()) * (1 / kElasticity - 1);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const float travel = event.position.y - std::exchange(_lastPointerY, event.position.y);
    const auto elapsed = static_cast<float>(GameTime::Now() - std::exchange(_lastDragTime, GameTime::Now()));
    // Several events at one game time still move the content, but give no speed to measure.
    if (elapsed > 0) _velocity = std::lerp(_velocity, travel / elapsed, 0.6f);
    _pulledOffset += travel;
    SetOffset(_pulledOffset - Overshoot(_pulledOffset) * (1 - kElasticity));
}

void ScrollView::OnEndDrag(const PointerEvent& /*event*/) {
    if (GameTime::Now() - _lastDragTime > kRestTime) _velocity = 0;
    _dragging = false;
    Settle();
}

void ScrollView::OnCancelDrag() {
    _velocity = 0;
    _dragging = false;
    Settle();
}

bool ScrollView::OnWheel(float notches) {
    if (_dragging || Range() == 0) return false;
    const float give = Object().Size().y * kWheelOvershoot;
    _velocity = 0;
    SetOffset(std::clamp(Offset() - notches * kUnitsPerNotch, -give, Range() + give));
    Settle();
    return true;
}

void ScrollView::Settle() {
    if (!_dragging && !_coasting.IsRunning()) _coasting = StartRoutine(Coast());
}

Routine ScrollView::Coast() {
    while (std::abs(_velocity) > kRestSpeed || std::abs(Overshoot(Offset())) > 1) {
        co_await NextFrame();
        const float seconds = GameTime::Delta();
        _velocity *= std::exp(-seconds * (Overshoot(Offset()) == 0 ? kFriction : kFrictionPastEnd));
        const float offset = Offset() + _velocity * seconds;
        // The exponential makes the spring independent of the frame rate. After 1/60 second, about
        // 82 of 100 units past an end remain.
        SetOffset(offset - Overshoot(offset) * (1 - std::exp(-seconds * kSpring)));
    }
    _velocity = 0;
    // Removes the last unit or less, at which the loop stops.
    SetOffset(Offset() - Overshoot(Offset()));
}

}  // namespace Solitaire
