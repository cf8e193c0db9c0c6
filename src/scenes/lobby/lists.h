#pragma once

#include <string>

#include "scenes/widgets/buttons.h"
#include "screens/shell/row_list.h"
#include "screens/shell/screen_tab_button.h"

/// Lists and tabs, as all the lobby's screens have them.
namespace Solitaire::Scenes {

/// Leaves the usual gap between rows at a list's usual pitch.
inline constexpr float kRowHeight = 490;

/// A `RowList`, to be put in `Scrolling` alone or as part of a column.
Node Rows(GUI::RowList::RowTemplate rowTemplate);
/// The same for rows of another height, which begin at its very top.
Node Rows(GUI::RowList::RowTemplate rowTemplate, float rowHeight);
/// `rows` in a scroll view, with `emptyState` inactive below them; reach both with `As` before.
Node ListView(const Node& rows, const Node& emptyState);
/// A short note that fits the spare room below a list's rows. It starts inactive.
Node ListNote(std::string_view icon, std::string title, std::string hint);
/// Such a note for a load that has failed, as a control that tries again.
Node RetryNote(std::string name, Action retry);
/// `rows` in a scroll view, with `notes` in the spare room at its end, of which one shows at a time.
Node ListWithNotes(const Node& rows, const Nodes& notes);
/// The name of a row's control, as in "history-details-3".
std::string RowControl(std::string_view name, int index);

struct TabPage {
    std::string name, label;
    Node page;
    /// Shown after the label.
    Nodes marks = {};
};

/// Puts `heads`, which carry their `ScreenTabButton`, in a bar above their pages.
Node TabbedPages(const Nodes& heads, const std::vector<TabPage>& pages);

/// A tab bar above pages, which are Tab1, Tab2 and so on of the service that `TabButtonType` follows. A page is
/// inactive while hidden, so a screen that receives replies belongs outside it.
template <class TabButtonType>
Node Tabs(const std::vector<TabPage>& pages) {
    Nodes heads;
    for (const TabPage& page : pages)
        heads.push_back(TabHead(page.name, page.label).Gap(24).Children(page.marks).With<TabButtonType>());
    return TabbedPages(heads, pages);
}

}  // namespace Solitaire::Scenes
