#pragma once

#include <functional>
#include <map>

#include "engine/node.h"

namespace Solitaire {
class ScrollView;
}

namespace Solitaire::GUI {

/// Rows at a fixed pitch, hanging from the top of its object, which lies anywhere within a `ScrollView`. Only the rows
/// near the view exist, so a list of any length costs the same. A row is thus built and filled anew each time it comes
/// near: whatever must last belongs in the screen's data, and a reply looks its row up there.
class RowList : public Component {
public:
    /// Builds an empty row with a height of its own; the names of its controls end in `index`.
    using RowTemplate = std::function<Node(int index)>;

    /// Replaces the rows by `count` new ones, keeping the scroll position. `fill` gets a row's `Row` component and its
    /// index, now or later, so call this again whenever the data behind it changes.
    template <class Row, class Function>
    void Show(std::size_t count, Bound<Function> fill) {
        const auto fillObject = [function = std::move(fill.function)](SceneObject& row, int index) {
            function(*Ref(row.Get<Row>()), index);
        };
        Rebuild(static_cast<int>(count), Bound{std::move(fill.receiver), fillObject});
    }
    void Clear() { Rebuild(0, {}); }
    int Count() const { return _count; }
    /// Makes a row taller than its template by `extra`, moving the rows after it down; 0 gives it its own height
    /// again. It lasts until the rows are replaced by fewer. For a list of one column.
    void SetExtraHeight(int index, float extra);

    /// Scrolls as far down as `previousCount` is of the rows: to the top for 0, else to where the new rows begin.
    void ScrollPast(int previousCount);

    void OnEveryFrame() override;
    float PreferredHeight(float /*width*/) const override;

    /// Raised once for each pull beyond the end of the view.
    Event<> OnPulledPastEnd;

    RowTemplate rowTemplate;
    float pitch = 550;
    /// Of the first row's centre.
    float firstRowY = -310;
    /// The list's height beyond that of its rows.
    float spareHeight = 500;
    /// With more than one, rows have a width of their own and stand side by side, from edge to edge.
    int columns = 1;

private:
    void Rebuild(int count, Callback<SceneObject&, int> fill);
    ScrollView& View();
    void BuildRowsNearView();
    SceneObject& BuildRow(int index);
    /// The room that the rows before this one take beyond the pitch.
    float ExtraAbove(int index) const;

    Ref<ScrollView> _view;
    Callback<SceneObject&, int> _fill;
    std::map<int, Ref<SceneObject>> _rows;
    std::map<int, float> _extraHeights;
    int _count = 0;
    bool _pulled = false;
};

}  // namespace Solitaire::GUI
