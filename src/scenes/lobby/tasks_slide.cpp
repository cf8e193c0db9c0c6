/*
 * Builds the tasks slide with three tabs: all, open and completed tasks. A TasksService on the
 * slide ties together three list components, each with its own row container and empty note.
 * Opening the slide starts the service's load, which the retry note can repeat. The lists are
 * added before the tabs, because each tab page writes its container into one of them.
 */
#include "scenes/lobby/account_slides.h"
#include "scenes/lobby/lists.h"
#include "scenes/lobby/lobby.h"
#include "screens/tasks/task.h"
#include "screens/tasks/task_lists.h"
#include "screens/tasks/tasks_service.h"

namespace Solitaire::Scenes {
namespace {

using namespace Theme;
using namespace GUI::Tasks;

constexpr float kTaskHeight = 400;

Node TaskRow(int /*index*/) {
    // Task is added to the bare row first, as the picture and labels built afterwards are bound to
    // its fields.
    const Node row = Filled(Row({}).Padding(Insets::Symmetric(kPadding, 0)).Height(kTaskHeight));
    auto& task = row.Add<Task>();
    // The picture in the row starts empty and takes one of these two, the open one standing first.
    task.statusIcons = {Sprite("Sprites/Ui/task-open"), Sprite("Sprites/Ui/task-done")};
    return row.Children({
        Picture({}, 160, 160).As(task.taskStatusIcon),
        Column(
            {
                Label("", kStrong.Sized(80).Lines(2)).As(task.taskDescriptionField),
                Label("", kCaption).As(task.taskStatusField),
            },
            4)
            .Grow(),
        Row({Icon("gem", kAction, 96), Label("", kHeading.Colored(kAction)).As(task.rewardField)}, 20),
    });
}

// Works on the common TaskList type, so the same page serves all three lists. It fills
// list.container, which ties the list to the rows of this tab.
Node TaskPage(TaskList& list, const Node& emptyState) {
    return ListView(Rows(TaskRow, kTaskHeight).As(list.container), emptyState);
}

}  // namespace

void AddTasksSlide(Lobby& lobby) {
    const SlideFrame slide = lobby.AddSlide("tasks");
    auto& tasks = slide.Add<TasksService>();
    // These references must be set before anything below goes through them, both for the addresses
    // and for the tab pages.
    tasks.allTasks = slide.Add<AllTasks>();
    tasks.openTasks = slide.Add<OpenTasks>();
    tasks.completedTasksController = slide.Add<CompletedTasksData>();
    tasks.allTasks->allTasksUrl = lobby.config.paths.tasks;
    // The service and the list of completed tasks each keep this address, and the chained
    // assignment gives both the same one.
    tasks.completedTasksUrl = tasks.completedTasksController->completedTasksUrl = lobby.config.paths.tasks_done;
    const Action load = Bind(tasks, &TasksService::GetFirstData);
    slide.Slide().WhenOpened(load);

    // Each note has its own field in the service, bound where the tab is made, so one list can be
    // shown as empty while another has rows.
    const Node noTasks = EmptyState("tasks", "No tasks right now", "New ones will appear here.");
    const Node noneOpen = EmptyState("check", "Nothing left to do", "There is no open task.");
    const Node noneDone = EmptyState("trophy", "No task completed yet", "Complete one to earn its reward.");
    const Node tabs = Tabs<GUI::MyAccount::TasksTabButton>({
        {"tasks-all", "All", TaskPage(*tasks.allTasks, noTasks.As(tasks.noTasksField))},
        {"tasks-open", "To do", TaskPage(*tasks.openTasks, noneOpen.As(tasks.noOpenTasksField))},
        {"tasks-completed", "Done",
         TaskPage(*tasks.completedTasksController, noneDone.As(tasks.noCompletedTasksField))},
    });
    slide.SetPage("Tasks", Column({RetryNote("tasks-retry", load).As(tasks.load.failureNote), tabs.Grow()}));
}

}  // namespace Solitaire::Scenes
