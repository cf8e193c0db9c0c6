#pragma once

#include "engine/input_target.h"

namespace Solitaire {

/// Base of buttons, toggles and the like: dims its object while pressed, and fades it while it cannot be used.
/// The driver knows a control by its object's name.
class Control : public InputTarget {
public:
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp() override;
    void OnPointerClick(const PointerEvent& event) final;

protected:
    /// A tap while the control is interactable.
    virtual void OnTap(const PointerEvent& /*event*/) {}

private:
    void ShowState(bool pressed);

    bool _interactable = true;
};

}  // namespace Solitaire
