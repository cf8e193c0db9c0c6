#pragma once

#include "engine/ui/control.h"

namespace Solitaire {

/// Put above toggles in the tree, it keeps at most one of them on, and a tap cannot turn that one off.
class ToggleGroup : public Component {};

/// An on-or-off control.
class Toggle : public Control {
public:
    bool IsOn() const { return _isOn; }
    /// Raises `onValueChanged` on a change, after that of the toggle that gives way in a group.
    void SetOn(bool on) { Set(on, true); }
    void SetOnWithoutNotify(bool on) { Set(on, false); }

    void OnCreate() override { ShowValue(); }

    Event<bool> onValueChanged;
    /// Optional objects that show while the toggle is on, and while it is off.
    Ref<SceneObject> onGraphic, offGraphic;

protected:
    void OnTap(const PointerEvent& event) override;

private:
    void Set(bool on, bool notify);
    void ShowValue() const;

    bool _isOn = false;
};

}  // namespace Solitaire
