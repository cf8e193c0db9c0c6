/*
 * Places children in a row or a column, settling widths before heights because a child's height
 * depends on its width. `Measure` does both, for `PreferredHeight` and `Arrange` alike, so the
 * height asked for and the final placement start from the same sizes. Spare room goes first to the
 * children that grow, and `along` places the line within what is still left.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>

namespace Solitaire {
namespace {

constexpr int kX = 0;
constexpr int kY = 1;

/// How much of the spare room comes before something aligned so.
float LeadingShare(Alignment alignment) {
    // `Stretch` falls in with `Center`, so a child whose fixed size keeps it from stretching sits
    // in the middle.
    return alignment == Alignment::Start ? 0 : alignment == Alignment::End ? 1 : 0.5f;
}

}  // namespace

std::vector<LayoutGroup::Slot> LayoutGroup::Slots() const {
    std::vector<Slot> slots;
    for (const auto& child : Object().Children()) {
        if (child->IsActive() && !child->IsDoomed() && !child->Hints().floating) slots.push_back({child.get(), {0, 0}});
    }
    if (reversed) std::ranges::reverse(slots);
    return slots;
}

/// Of the slots set end to end, gaps included.
float LayoutGroup::Length(const std::vector<Slot>& slots, int axis) const {
    // Starting one gap short makes n slots count n - 1 gaps: three of 10 with a gap of 4 give 38.
    float length = slots.empty() ? 0 : -gap;
    for (const Slot& slot : slots) length += slot.size[axis] + gap;
    return length;
}

/// Of the whole group on either axis, without its padding.
float LayoutGroup::Extent(const std::vector<Slot>& slots, int axis) const {
    if ((axis == kX) == (_direction == Direction::Row)) return Length(slots, axis);
    float extent = 0;
    for (const Slot& slot : slots) extent = std::max(extent, slot.size[axis]);
    return extent;
}

void LayoutGroup::ShareOut(std::vector<Slot>& slots, int axis, float spare) {
    float shares = 0;
    for (const Slot& slot : slots) shares += slot.child->Hints().grow;
    if (shares == 0 || spare <= 0) return;
    for (Slot& slot : slots) slot.size[axis] += spare * slot.child->Hints().grow / shares;
}

void LayoutGroup::ShareWidth(std::vector<Slot>& slots, float innerWidth) const {
    std::vector<Slot*> yielding;
    for (Slot& slot : slots) {
        const LayoutHints& hints = slot.child->Hints();
        // Growing children start from nothing, so that their widths end up in proportion to `grow`
        // and not to their content.
        slot.size.x = hints.grow > 0 ? 0 : slot.child->PreferredWidth();
        if (hints.grow == 0 && !hints.width) yielding.push_back(&slot);
    }
    const float spare = innerWidth - Length(slots, kX);
    if (spare >= 0) return ShareOut(slots, kX, spare);

    // The narrow ones keep what they need, and the rest split what remains evenly.
    std::ranges::sort(yielding, {}, [](const Slot* slot) { return slot->size.x; });
    // What the yielding children may take together, after fixed widths and gaps. For 100 units and
    // widths of 20, 50 and 60 it is 100: the first keeps 20, and the others get 40 each. Going
    // from the narrowest up passes on what a child leaves of its even share.
    float room = spare;
    for (const Slot* slot : yielding) room += slot->size.x;
    auto remaining = static_cast<float>(yielding.size());
    for (Slot* slot : yielding) {
        slot->size.x = std::clamp(room / remaining--, 0.f, slot->size.x);
        room -= slot->size.x;
    }
}

/// The widths that the children get, and the heights that they then ask for.
std::vector<LayoutGroup::Slot> LayoutGroup::Measure(float innerWidth) const {
    std::vector<Slot> slots = Slots();
    if (_direction == Direction::Row) ShareWidth(slots, innerWidth);
    for (Slot& slot : slots) {
        if (_direction == Direction::Column) {
            const bool stretches = across == Alignment::Stretch && !slot.child->Hints().width;
            slot.size.x = stretches ? innerWidth : std::min(innerWidth, slot.child->PreferredWidth());
        }
        slot.size.y = slot.child->PreferredHeight(slot.size.x);
    }
    return slots;
}

float LayoutGroup::PreferredWidth() const {
    std::vector<Slot> slots = Slots();
    // No width is given yet, so growing children count in full here, though `ShareWidth` starts
    // them from nothing.
    for (Slot& slot : slots) slot.size.x = slot.child->PreferredWidth();
    return Extent(slots, kX) + padding.left + padding.right;
}

float LayoutGroup::PreferredHeight(float width) const {
    return Extent(Measure(width - padding.left - padding.right), kY) + padding.top + padding.bottom;
}

void LayoutGroup::Arrange() {
    // Comes first, since the rectangle read next must have the new height.
    if (fitsHeight) Object().SetHeight(PreferredHeight(Object().Size().x));
    const Rect inner = Object().LocalRect().Inset(padding);
    const Vec2 room = inner.Size();
    std::vector<Slot> slots = Measure(room.x);

    for (Slot& slot : slots) {
        const LayoutHints& hints = slot.child->Hints();
        // The measured height is dropped so that `ShareOut` divides the spare height by `grow`
        // alone.
        if (_direction == Direction::Column && hints.grow > 0) slot.size.y = 0;
        if (_direction == Direction::Row && across == Alignment::Stretch && !hints.height) slot.size.y = room.y;
    }
    if (_direction == Direction::Column) ShareOut(slots, kY, room.y - Length(slots, kY));

    const int main = _direction == Direction::Row ? kX : kY;
    const int cross = 1 - main;
    Vec2 fromTopLeft{0};
    fromTopLeft[main] = (room[main] - Length(slots, main)) * LeadingShare(along);
    for (const auto& [child, size] : slots) {
        fromTopLeft[cross] = (room[cross] - size[cross]) * LeadingShare(across);
        // The y axis points up while the offset runs down: with a top of 100, an offset of 10 and
        // a height of 30, the bottom is at 60.
        const Vec2 bottomLeft{inner.min.x + fromTopLeft.x, inner.max.y - fromTopLeft.y - size.y};
        child->SetSize(size);
        child->SetLocalPosition(bottomLeft + size * child->Pivot());
        fromTopLeft[main] += size[main] + gap;
    }
}

}  // namespace Solitaire
