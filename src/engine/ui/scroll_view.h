#pragma once

#include "engine/input_target.h"

namespace Solitaire {

/// Scrolls `content` up and down within its object's rectangle by wheel and drag, with inertia and elastic ends.
class ScrollView : public InputTarget {
public:
    /// 1 at the top and 0 at the end. Beyond either it goes on in heights of the view, so that pulling a list past its
    /// end takes the same gesture however long the list is.
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);

    /// How far the content has moved up, in units.
    float Offset() const;
    void ScrollTo(float offset);
    bool IsDragging() const { return _dragging; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp() override { Settle(); }
    bool TakesDrags() const override { return true; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnCancelDrag() override;
    bool OnWheel(float notches) override;
    void OnEnabled() override { Settle(); }
    void Arrange() override;

    /// A child that hangs from the top edge by its own top edge.
    Ref<SceneObject> content;

private:
    float Range() const;
    float Overshoot(float offset) const;
    void SetOffset(float offset) const;
    void Settle();
    Routine Coast();

    float _velocity = 0;
    bool _dragging = false;
    float _lastPointerY = 0;
    double _lastDragTime = 0;
    /// Where the drag would have taken the content if the ends did not resist.
    float _pulledOffset = 0;
    RoutineHandle _coasting;
};

}  // namespace Solitaire
