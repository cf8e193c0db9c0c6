#include "screens/shell/row_list.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "engine/ui/scroll_view.h"

namespace Solitaire::GUI {
namespace {

/// The normalized position below which the view counts as pulled beyond its end.
constexpr float kPulledPastEnd = -0.07f;
/// Rows are kept this far outside the view, since a thrown list moves on after they have been built for the frame.
constexpr float kReach = 600;

}  // namespace

ScrollView& RowList::View() {
    if (!_view) _view = Object().GetInParents<ScrollView>();
    return *_view;
}

void RowList::Rebuild(int count, Callback<SceneObject&, int> fill) {
    for (const auto& [index, row] : std::exchange(_rows, {})) row->Destroy();
    _count = count;
    _extraHeights.erase(_extraHeights.lower_bound(count), _extraHeights.end());
    _fill = std::move(fill);
    Object().SetHeight(PreferredHeight(0));
    InvalidateLayout();
    View().Object().UpdateLayout();
    BuildRowsNearView();
}

void RowList::SetExtraHeight(int index, float extra) {
    if (extra > 0) {
        _extraHeights[index] = extra;
    } else {
        _extraHeights.erase(index);
    }
    Rebuild(_count, std::move(_fill));
}

float RowList::ExtraAbove(int index) const {
    float extra = 0;
    for (auto row = _extraHeights.begin(); row != _extraHeights.end() && row->first < index; ++row)
        extra += row->second;
    return extra;
}

float RowList::PreferredHeight(float /*width*/) const {
    const int lines = (_count + columns - 1) / columns;
    return static_cast<float>(lines) * pitch + spareHeight + ExtraAbove(_count);
}

void RowList::ScrollPast(int previousCount) {
    const float share = _count > 0 ? static_cast<float>(previousCount) / static_cast<float>(_count) : 0;
    View().SetVerticalNormalizedPosition(1 - share);
    BuildRowsNearView();
}

void RowList::OnEveryFrame() {
    BuildRowsNearView();
    const bool pulled = View().VerticalNormalizedPosition() < kPulledPastEnd;
    // A quick reply scrolls the list back under the finger, and the rest of that drag is no second pull.
    if (!pulled && !View().IsDragging()) _pulled = false;
    if (pulled && !std::exchange(_pulled, true)) OnPulledPastEnd();
}

void RowList::BuildRowsNearView() {
    if (_count == 0) return;
    // Summing local positions, and not asking for world ones, keeps a window's animation out of it.
    const SceneObject& view = View().Object();
    float top = Object().LocalRect().max.y;
    for (const SceneObject* object = &Object(); object != &view; object = object->Parent()) {
        top += object->LocalPosition().y;
    }
    const auto firstRowBelow = [&](float y) {
        const float lines = std::ceil((top + firstRowY - y) / pitch);
        const int row =
            static_cast<int>(std::clamp(lines * static_cast<float>(columns), 0.f, static_cast<float>(_count)));
        if (_extraHeights.empty()) return row;
        // Taller rows only push the others down, so the first one below is at most as far on.
        const auto rows = std::views::iota(0, row);
        const auto above = [&](int index) {
            const int line = index / columns;
            return top + firstRowY - pitch * static_cast<float>(line) - ExtraAbove(index) > y;
        };
        return static_cast<int>(std::ranges::partition_point(rows, above) - rows.begin());
    };
    const int first = firstRowBelow(view.LocalRect().max.y + pitch / 2 + kReach);
    const int end = firstRowBelow(view.LocalRect().min.y - pitch / 2 - kReach);

    std::erase_if(_rows, [&](const auto& entry) {
        const bool gone = entry.first < first || entry.first >= end;
        if (gone) entry.second->Destroy();
        return gone;
    });
    for (int index = first; index < end; ++index) {
        if (!_rows.contains(index)) _rows.emplace(index, BuildRow(index));
    }
}

SceneObject& RowList::BuildRow(int index) {
    const Node row = rowTemplate(index);
    const int line = index / columns;
    if (columns == 1) {
        row.Along(Anchor::Top);
    } else {
        row.At({static_cast<float>(index % columns) / static_cast<float>(columns - 1), 1});
    }
    row->SetPivot({row->Pivot().x, 0.5f});
    float y = firstRowY - pitch * static_cast<float>(line);
    if (const auto extra = _extraHeights.find(index); extra != _extraHeights.end()) {
        row.Height(row->Size().y + extra->second);
        y -= extra->second / 2;
    }
    row->SetAnchoredPosition({0, y - ExtraAbove(index)});

    SceneObject& added = Object().AddChild(row);
    // The order of the tree is the order of reading, whichever way the list has been scrolled.
    if (const auto next = _rows.upper_bound(index); next != _rows.end()) {
        added.SetSiblingIndex(next->second->SiblingIndex());
    }
    _fill(added, index);
    return added;
}

}  // namespace Solitaire::GUI
