#include "platform/render/damage.h"

#include <algorithm>

#include "platform/render/brush.h"

namespace Solitaire::Platform {
namespace {

/// Each costs a pass over the frame's commands.
constexpr std::size_t kMaxRects = 8;

void Merge(std::vector<PixelRect>& damage, PixelRect added) {
    if (added.IsEmpty()) return;
    for (auto other = damage.begin(); other != damage.end();) {
        if (damage.size() < kMaxRects && !other->Overlaps(added)) {
            ++other;
            continue;
        }
        added = added.Union(*other);
        damage.erase(other);
        other = damage.begin();
    }
    damage.push_back(added);
}

/// SDL samples a stretched texture differently when part of it is clipped away, which would leave seams.
void TakeInStretchedWhole(std::vector<PixelRect>& damage, const DrawList& frame, const Viewport& viewport) {
    for (bool grown = true; grown;) {
        grown = false;
        for (const DrawCommand& command : frame) {
            if (!Brush::Stretches(command)) continue;
            const PixelRect reach = Brush::Reach(command, viewport);
            const auto cutsIt = [&](const PixelRect& rect) { return rect.Overlaps(reach) && !rect.Contains(reach); };
            if (std::ranges::none_of(damage, cutsIt)) continue;
            Merge(damage, reach);
            grown = true;
        }
    }
}

}  // namespace

// Commands that are in both frames, in the same order, make no difference; all the others are damage.
Damage FindDamage(const DrawList& before, const DrawList& after, const Viewport& viewport) {
    Damage damage;
    std::vector<PixelRect>& rects = damage.rects;
    const auto add = [&](const DrawCommand& command) { Merge(rects, Brush::Reach(command, viewport)); };
    auto unmatched = before.begin();
    bool alike = true;
    for (const DrawCommand& command : after) {
        const auto same = std::find_if(unmatched, before.end(), [&](const DrawCommand& old) {
            return old.center == command.center && old == command;
        });
        alike = alike && same == unmatched;
        if (alike) ++damage.unchanged;
        if (same == before.end()) {
            add(command);
        } else {
            std::for_each(unmatched, same, add);
            unmatched = same + 1;
        }
    }
    std::for_each(unmatched, before.end(), add);
    TakeInStretchedWhole(rects, after, viewport);
    return damage;
}

}  // namespace Solitaire::Platform
