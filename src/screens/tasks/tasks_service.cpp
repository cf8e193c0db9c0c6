/*
 * Loads the screen in two steps and sorts the tasks into open and completed. `SetAllTasksData`
 * keeps the tasks and only then asks for the completed ids, as the sorting needs both.
 * `SetCompletedTasksData` rebuilds the lists and redraws the views, and an unreadable reply leaves
 * them as they were.
 */
#include "screens/tasks/tasks_service.h"

#include "screens/shell/member_load.h"
#include "screens/tasks/task_lists.h"

namespace Solitaire::GUI::Tasks {

void TasksService::OnCreate() {
    if (!Instance) Instance = this;
    WhenAccountIsLeft(Bind(this, &TasksService::Forget));
    load.emptyNotes = {noTasksField, noOpenTasksField, noCompletedTasksField};
    load.Watch(*this, Bind(this, &TasksService::GetFirstData), true);
}

void TasksService::GetFirstData() {
    if (ApiCall::VqConnect().IsRegisteredAccount()) allTasks->SendRequest();
}

void TasksService::Await(const GameScripts::ServiceCall& call) {
    load.Start(call);
}

void TasksService::SetTasksData(const ServiceReply& reply) {
    allTasks->SetAllTasksData(reply);
}

void TasksService::SetAllTasksData(VqTasks vqTasks) {
    allTasksData = std::move(vqTasks);
    Await(ApiCall::VqConnect().GetCompletedTasksData(completedTasksUrl));
}

void TasksService::SetCompletedTasksData(const ServiceReply& reply) {
    std::optional<VqTasksDone> done = reply.Read<VqTasksDone>();
    if (!done) return;
    completedTaskIDs = std::move(done);
    // `SortData` only appends, so without this a second load would list tasks twice.
    openTasksData = completedTasksData = {};
    CompletedIds.clear();
    // With tasks 1, 2 and 3 and done id 2, sorting gives open 1 and 3, completed 2. A reply
    // without a `task` list means that none is done.
    completedTaskIDs->task ? SortData() : AddAllTasksToOpen();
    DisplayViews();
}

void TasksService::SortData() {
    for (const TasksDoneData& done : completedTaskIDs.value().task.value()) CompletedIds.insert(done.id);
    for (const TaskData& task : allTasksData.task) {
        (CompletedIds.contains(task.id) ? completedTasksData : openTasksData).task.push_back(task);
    }
}

void TasksService::AddAllTasksToOpen() {
    openTasksData = allTasksData;
}

void TasksService::DisplayViews() {
    allTasks->DisplayData();
    completedTasksController->DisplayData();
    openTasks->DisplayData();
}

void TasksService::Forget() {
    allTasks->data = allTasksData = openTasksData = completedTasksData = {};
    // Resetting the ids, and not just emptying them, also hides the notes for empty lists in the
    // redraw.
    completedTaskIDs.reset();
    CompletedIds.clear();
    DisplayViews();
}

}  // namespace Solitaire::GUI::Tasks
