/*
 * Queues the host's input as closures and runs them in order when Dispatch is called, so targets
 * are looked up in the scene as it stands then. A press remembers the target under it and,
 * separately, the nearest one around it that takes drags. Moving far enough turns the press into a
 * drag, and a release ends whichever is in progress. Targets that stop listening are let go before
 * the first event and after each one.
 */
#include "engine/input.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/animator.h"
#include "engine/game_time.h"
#include "engine/scene_object.h"

namespace Solitaire {
namespace {

/// How far a pressed pointer may wander and still tap, in units.
constexpr float kDragThreshold = 30;

bool IsHittable(const SceneObject& object) {
    const auto* target = object.Get<InputTarget>();
    return object.BlocksInput() || (target && target->IsActiveAndEnabled());
}

// Tries children from last to first and before their parent, so later siblings win and a parent is
// hit only where no child is. The clip is an upright box in world units, while the final test
// takes the point back into the object's own space, which keeps it exact for turned objects.
SceneObject* Hit(SceneObject& object, const Transform& parent, Rect clip, Vec2 point) {
    if (!object.IsActive() || object.Opacity() <= 0) return nullptr;
    const Transform transform = parent * object.LocalTransform();
    const Rect area = object.LocalRect();
    const Rect bounds = transform.Bounds(area);
    // An object without area is kept, since its children may still lie within the clip; one with
    // area outside the clip takes its children with it.
    if (!area.IsEmpty() && !bounds.Overlaps(clip)) return nullptr;
    if (object.Clips()) clip = clip.Intersection(bounds);
    if (!clip.Contains(point)) return nullptr;

    for (auto child = object.Children().rbegin(); child != object.Children().rend(); ++child) {
        if (SceneObject* hit = Hit(**child, transform, clip, point)) return hit;
    }
    return area.Contains(transform.Invert(point)) && IsHittable(object) ? &object : nullptr;
}

}  // namespace

void Input::PointerDown(Vec2 point) {
    _queue.push_back({[=, this] { HandleDown(point); }});
}

void Input::PointerMove(Vec2 point) {
    // Only neighbouring moves merge, so a move never crosses a press or release: moves to A and B,
    // then a release at C, leave B and C.
    if (!_queue.empty() && _queue.back().isMove) _queue.pop_back();
    _queue.push_back({[=, this] { HandleMove(point); }, true});
}

void Input::PointerUp(Vec2 point) {
    _queue.push_back({[=, this] { HandleUp(point); }});
}

void Input::Wheel(Vec2 point, float notches) {
    _queue.push_back({[=, this] {
        for (InputTarget* target : TargetsAt(point)) {
            if (target->OnWheel(notches)) return;
        }
    }});
}

void Input::KeyDown(Key key) {
    _queue.push_back({[=, this] { HandleKey(key); }});
}

void Input::TextTyped(std::string text) {
    _queue.push_back({[this, text = std::move(text)] {
        if (_keyboardHolder) _keyboardHolder->OnText(text);
    }});
}

bool Input::WentDownThisFrame(Key key) const {
    return std::ranges::find(_keysDown, key) != _keysDown.end();
}

void Input::CancelPointer() {
    _dragCandidate = nullptr;
    // Each field is emptied before its callback, so a callback that cancels again finds nothing to
    // end twice.
    if (const auto pressed = std::exchange(_pressed, nullptr)) pressed->OnPointerUp();
    if (const auto dragged = std::exchange(_dragged, nullptr)) dragged->OnCancelDrag();
}

void Input::GiveKeyboardTo(InputTarget* target) {
    if (_keyboardHolder == target) return;
    // The new holder is in place before the old one hears of its loss.
    if (const auto previous = std::exchange(_keyboardHolder, target)) previous->OnKeyboardLost();
}

SceneObject* Input::ObjectAt(Vec2 point) const {
    return Hit(_stage, {}, Rect::Around({0, 0}, kScreenSize), point);
}

InputTarget* Input::TargetAt(Vec2 point) const {
    const SceneObject* object = ObjectAt(point);
    InputTarget* target = object ? object->Get<InputTarget>() : nullptr;
    // Only the topmost object counts: one that blocks input without a target gives null, and
    // nothing beneath it is tried.
    return target && IsListening(*target) && IsSteady(*target) ? target : nullptr;
}

std::vector<InputTarget*> Input::TargetsAt(Vec2 point) const {
    std::vector<InputTarget*> targets;
    for (const SceneObject* object = ObjectAt(point); object; object = object->Parent()) {
        auto* target = object->Get<InputTarget>();
        if (target && IsListening(*target)) targets.push_back(target);
    }
    return targets;
}

bool Input::IsListening(const InputTarget& target) {
    for (const SceneObject* object = &target.Object(); object; object = object->Parent()) {
        if (!object->TakesInput() || object->Opacity() <= 0 || object->IsDoomed()) return false;
    }
    return target.IsActiveAndEnabled();
}

double Input::SettledAt(const InputTarget& target) {
    if (target.TakesTapsAtOnce()) return -std::numeric_limits<double>::infinity();
    double shown = target.Object().ShownAt();
    for (const SceneObject* object = target.Object().Parent(); object; object = object->Parent()) {
        shown = std::max(shown, object->ShownAt());
    }
    // Shown at 10, a settling target is ready at 10.5; another is ready just after 10, so a press
    // at exactly 10 misses it.
    return target.Settles() ? shown + kSettleSeconds : std::nextafter(shown, std::numeric_limits<double>::infinity());
}

bool Input::IsMoving(const InputTarget& target) {
    if (target.TakesTapsAtOnce()) return false;
    for (const SceneObject* object = &target.Object(); object; object = object->Parent()) {
        const auto* animator = object->Get<Animator>();
        if (animator && animator->IsMoving()) return true;
    }
    return false;
}

bool Input::IsSteady(const InputTarget& target) {
    return SettledAt(target) <= GameTime::Now() && !IsMoving(target);
}

void Input::Dispatch() {
    _keysDown.clear();
    DropDeafTargets();
    _dispatching = true;
    // The queue is emptied first, so input queued by a handler waits for the next Dispatch and
    // cannot disturb this loop.
    for (const Queued& queued : std::exchange(_queue, {})) {
        queued.handle();
        DropDeafTargets();
    }
    _dispatching = false;
}

void Input::DropDeafTargets() {
    const auto isDeaf = [](const Ref<InputTarget>& target) { return target && !IsListening(*target); };
    // One deaf target ends the whole gesture, even if the others still listen.
    if (isDeaf(_pressed) || isDeaf(_dragCandidate) || isDeaf(_dragged)) CancelPointer();
    if (isDeaf(_keyboardHolder)) GiveKeyboardTo(nullptr);
}

void Input::HandleDown(Vec2 point) {
    CancelPointer();
    _pointer = {point, point};
    _pressedAt = GameTime::Now();
    _pressed = TargetAt(point);
    const auto around = TargetsAt(point);
    // The search starts at the object hit and climbs, so a button within a draggable list can be
    // tapped or can start a drag of the list.
    const auto dragTaker = std::ranges::find_if(around, &InputTarget::TakesDrags);
    if (dragTaker != around.end()) _dragCandidate = *dragTaker;
    // Pressing the holder itself leaves the keyboard with it.
    if (_keyboardHolder != _pressed) GiveKeyboardTo(nullptr);
    if (_pressed) _pressed->OnPointerDown(_pointer);
}

void Input::HandleMove(Vec2 point) {
    if (std::exchange(_pointer.position, point) == point) return;
    const Vec2 travel = point - _pointer.pressPosition;
    // Distance is measured from the press, not the last move: going from (0, 0) to (18, 24) is
    // exactly 30 and still a tap.
    if (_dragCandidate && std::hypot(travel.x, travel.y) > kDragThreshold) {
        _dragged = std::exchange(_dragCandidate, nullptr);
        if (const auto pressed = std::exchange(_pressed, nullptr)) pressed->OnPointerUp();
        // Tested again because OnPointerUp may have cancelled the drag.
        if (_dragged) _dragged->OnBeginDrag(_pointer);
    }
    if (_dragged) _dragged->OnDrag(_pointer);
}

void Input::HandleUp(Vec2 point) {
    // The last stretch counts as movement, so a release far from the press can begin a drag and
    // drop it at once.
    HandleMove(point);
    _dragCandidate = nullptr;
    if (const auto dragged = std::exchange(_dragged, nullptr)) dragged->OnEndDrag(_pointer);
    if (const auto pressed = std::exchange(_pressed, nullptr)) {
        pressed->OnPointerUp();
        // The target must be under the release and have settled before the press began. If it was
        // shown anew at 11 during a press from 10, a release at 12 does not click.
        if (pressed == TargetAt(point) && SettledAt(*pressed) <= _pressedAt) pressed->OnPointerClick(_pointer);
    }
}

// Keys are recorded for WentDownThisFrame only while nobody holds the keyboard; the back key then
// just frees it and is not recorded.
void Input::HandleKey(Key key) {
    if (!_keyboardHolder) {
        _keysDown.push_back(key);
    } else if (key == Key::Back) {
        GiveKeyboardTo(nullptr);
    } else {
        _keyboardHolder->OnKey(key);
    }
}

}  // namespace Solitaire
