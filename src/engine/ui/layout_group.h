#pragma once

#include <vector>

#include "engine/node.h"

namespace Solitaire {

/// Lines up its object's active children by their `LayoutHints`. In a row that is too narrow, the children without a
/// fixed width give way, the widest first. Call `Refresh` after changing a field of a group that is on show.
class LayoutGroup : public Component {
public:
    enum class Direction { Row, Column };

    explicit LayoutGroup(Direction direction)
        : across(direction == Direction::Row ? Alignment::Center : Alignment::Stretch), _direction(direction) {}

    void Refresh() { InvalidateLayout(); }

    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    void Arrange() override;

    float gap = 0;
    Insets padding;
    Alignment along = Alignment::Start;
    Alignment across;
    /// Starts from the right, or from the bottom.
    bool reversed = false;
    /// For a group with none above it: makes its own object as high as the children need.
    bool fitsHeight = false;

private:
    struct Slot {
        SceneObject* child;
        Vec2 size;
    };

    std::vector<Slot> Slots() const;
    std::vector<Slot> Measure(float innerWidth) const;
    void ShareWidth(std::vector<Slot>& slots, float innerWidth) const;
    float Length(const std::vector<Slot>& slots, int axis) const;
    float Extent(const std::vector<Slot>& slots, int axis) const;
    static void ShareOut(std::vector<Slot>& slots, int axis, float spare);

    Direction _direction;
};

}  // namespace Solitaire
