#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/input_target.h"

namespace Solitaire {

/// Routes the host's input to the scene. There is one pointer: the mouse, or the first finger down.
class Input {
public:
    /// The most that lies between the two taps of a double tap.
    static constexpr double kSettleSeconds = 0.5;

    explicit Input(SceneObject& stage) : _stage(stage) {}

    /// For the host. Points are in the world; everything is queued until the next frame begins.
    void PointerDown(Vec2 point);
    void PointerMove(Vec2 point);
    void PointerUp(Vec2 point);
    void Wheel(Vec2 point, float notches);
    void KeyDown(Key key);
    void TextTyped(std::string text);
    /// Fingers on the screen; a mouse is none.
    void SetTouchCount(int count) { _touchCount = count; }

    /// False for a key that went to the holder of the keyboard.
    bool WentDownThisFrame(Key key) const;
    int TouchCount() const { return _touchCount; }
    /// Whether the code now running was set off by the player's pointer or keys.
    bool IsDispatching() const { return _dispatching; }

    /// Ends the press or drag in progress without a click or a drop.
    void CancelPointer();

    /// The keyboard is held until a press elsewhere, the back key, or its holder going out of reach.
    void GiveKeyboardTo(InputTarget* target);
    InputTarget* KeyboardHolder() const { return _keyboardHolder.Get(); }

    /// The topmost object at a point that is an input target or blocks input.
    SceneObject* ObjectAt(Vec2 point) const;
    /// What a press at a point would reach now.
    InputTarget* TargetAt(Vec2 point) const;
    /// Whether a target is shown and nothing above it in the tree has switched input off.
    static bool IsListening(const InputTarget& target);
    /// The game time from which a press reaches the target: the first moment after it, or anything above it, was last
    /// shown, so never a press that began before it was there; and for a target that settles, `kSettleSeconds` after
    /// that, so that the second tap of a double tap never works what the first one has brought up under the finger.
    /// Drags and the wheel need no settling.
    static double SettledAt(const InputTarget& target);
    /// Whether the target, or anything above it, is coming in, going out or otherwise posed by an animator.
    static bool IsMoving(const InputTarget& target);
    /// Whether a press that began now would reach a listening target: it is settled and not moving.
    static bool IsSteady(const InputTarget& target);

private:
    friend class Engine;

    struct Queued {
        std::function<void()> handle;
        bool isMove = false;
    };

    void Dispatch();
    void HandleDown(Vec2 point);
    void HandleMove(Vec2 point);
    void HandleUp(Vec2 point);
    void HandleKey(Key key);
    void DropDeafTargets();
    /// The listening targets on the object at a point, then those above it in the tree.
    std::vector<InputTarget*> TargetsAt(Vec2 point) const;

    SceneObject& _stage;
    std::vector<Queued> _queue;
    std::vector<Key> _keysDown;
    int _touchCount = 0;
    bool _dispatching = false;
    PointerEvent _pointer;
    double _pressedAt = 0;
    Ref<InputTarget> _pressed, _dragCandidate, _dragged, _keyboardHolder;
};

}  // namespace Solitaire
