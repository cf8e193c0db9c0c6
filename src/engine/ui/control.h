#pragma once

#include "engine/input_target.h"

namespace Solitaire {

/// Base of buttons, toggles and the like: dims its object while pressed, and fades it while it cannot be used.
/// The driver knows a control by its object's name.
class Control : public InputTarget {
public:
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// For a control whose tap pays, sends, accepts, declines or deletes something at the service: it takes a press
    /// only once it has been on show for a moment, and until then shows no pressed look either.
    void SetCommits(bool commits) { _commits = commits; }
    bool Settles() const override { return _commits; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp() override;
    void OnPointerClick(const PointerEvent& event) final;

protected:
    /// A tap while the control is interactable.
    virtual void OnTap(const PointerEvent& /*event*/) {}

private:
    void ShowState(bool pressed);

    bool _interactable = true;
    bool _commits = false;
};

}  // namespace Solitaire
