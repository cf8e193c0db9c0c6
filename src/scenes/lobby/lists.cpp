/*
 * Puts together the lobby's lists, their notes and its tabbed pages. A `RowList` component on a
 * bare node makes the rows, and the functions here wrap that node in a scroll view, with either an
 * empty state after it or notes laid over its end. Notes and tab pages start inactive, so
 * something has to activate one before it is seen.
 */
#include "scenes/lobby/lists.h"

#include "scenes/widgets/inputs.h"
#include "screens/shell/failure_note.h"

namespace Solitaire::Scenes {

using namespace Theme;

constexpr float kNoteHeight = 440;

Node Rows(GUI::RowList::RowTemplate rowTemplate) {
    Node rows;
    rows.Add<GUI::RowList>().rowTemplate = std::move(rowTemplate);
    return rows;
}

Node Rows(GUI::RowList::RowTemplate rowTemplate, float rowHeight) {
    Node rows = Rows(std::move(rowTemplate));
    auto& list = rows.Get<GUI::RowList>();
    list.pitch = rowHeight + kGap;
    // Places the first row's centre half a row down, so that its upper edge meets the top of the
    // list: a height of 200 gives -100.
    list.firstRowY = -rowHeight / 2;
    // Rows of a custom height keep no room below them, so notes from `ListWithNotes` would have no
    // space of their own here.
    list.spareHeight = 0;
    return rows;
}

Node ListView(const Node& rows, const Node& emptyState) {
    return Scrolling(Column({rows, emptyState.Inactive()}, 0));
}

namespace {

Node NoteWords(std::string_view icon, std::string title, std::string hint) {
    return Column({Icon(icon, kMuted), Label(std::move(title), kHeading.Centered()),
                   Label(std::move(hint), kCaption.Centered().Lines(2))},
                  16);
}

}  // namespace

Node ListNote(std::string_view icon, std::string title, std::string hint) {
    return NoteWords(icon, std::move(title), std::move(hint)).Height(kNoteHeight).Inactive();
}

Node RetryNote(std::string name, Action retry) {
    const Node note = Column({}, 0).Height(kNoteHeight).Inactive();
    auto& words = note.Add<GUI::FailureNote>();
    // The three wordings fill the same note. Only `unanswered` starts active, so `FailureNote` has
    // to switch the others on and off to keep one in view.
    note.Children({
        NoteWords("wifi-off", "This could not be loaded", "Tap here to try again.").Grow().As(words.unanswered),
        NoteWords("info", "The reply could not be read", "Tap here to try again.")
            .Grow()
            .Inactive()
            .As(words.unreadable),
        NoteWords("info", "Offline only", GameScripts::kNoServiceText).Grow().Inactive().As(words.noService),
    });
    return Tappable(note, std::move(name), std::move(retry));
}

Node ListWithNotes(const Node& rows, const Nodes& notes) {
    // The notes become children of the rows' node, so they scroll with it. All are anchored to the
    // same bottom edge and would overlap if two were active.
    for (const Node& note : notes) rows.Child(note.Along(Anchor::Bottom));
    return Scrolling(Column({rows}));
}

std::string RowControl(std::string_view name, int index) {
    return std::string(name).append("-").append(std::to_string(index));
}

Node TabbedPages(const Nodes& heads, const std::vector<TabPage>& pages) {
    const Node stack = Node().Grow();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // `heads` is indexed by the count of `pages`, so it needs at least as many entries, in the
        // same order, each with its `ScreenTabButton`.
        auto& button = heads[i].Get<GUI::ScreenTabButton>();
        // Tab values start at 1, the index at 0: page 0 becomes Tab1.
        button.tab = static_cast<GameUtils::TabsService::Tab>(i + 1);
        button.deselectedLabelColor = kMuted;
        stack.Child(pages[i].page.Fill().Inactive().As(button.screenToShow));
    }
    return Column({TabBar(heads), stack});
}

}  // namespace Solitaire::Scenes
