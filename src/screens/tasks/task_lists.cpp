/*
 * Draws the task views from what `TasksService` holds and sends their requests through it. A reply
 * for all tasks goes from `AllTasks` to the service, which asks for the completed ids next and
 * calls `DisplayData` on the views once those are read. `TasksService::Instance` must therefore be
 * set before any view is used.
 */
#include "screens/tasks/task_lists.h"

#include "screens/tasks/task.h"
#include "screens/tasks/tasks_service.h"

namespace Solitaire::GUI::Tasks {
namespace {

TasksService& Service() {
    return *TasksService::Instance;
}

}  // namespace

void TaskList::ShowTasks(std::vector<TaskData> tasks, SceneObject& noTasks) {
    _shown = std::move(tasks);
    // An empty list alone is not enough: before the completed ids are in, it may just not have
    // loaded yet, so the note stays hidden.
    noTasks.SetActive(Service().completedTaskIDs && _shown.empty());
    const auto fill = [this](Task& row, int index) {
        const TaskData& task = _shown[index];
        row.SetData(task.id, task.reward, task.description, Service().CompletedIds.contains(task.id));
    };
    container->Show<Task>(_shown.size(), Bind(this, fill));
}

bool TaskList::BeginLoading() {
    if (!VqConnect().IsRegisteredAccount()) return false;
    PrevCount = 0;
    Loading = true;
    return true;
}

void AllTasks::SendRequest() {
    if (BeginLoading()) Service().Await(VqConnect().GetTasksData(allTasksUrl));
}

void AllTasks::SetAllTasksData(const ServiceReply& reply) {
    // `BeginLoading` raises this flag and `DisplayData` lowers it, so a reply outside a load
    // changes nothing.
    if (!Loading) return;
    if (std::optional<VqTasks> tasks = reply.Read<VqTasks>()) {
        data = std::move(*tasks);
        Service().SetAllTasksData(data);
    }
}

void AllTasks::OnGetDataComplete(const ServiceReply& reply) {
    if (reply.IsSuccess()) SetAllTasksData(reply);
}

void AllTasks::DisplayData() {
    ShowTasks(data.task, *Service().noTasksField);
    Loading = false;
}

void OpenTasks::SendRequest() {
    data = Service().allTasksData;
    DisplayData();
}

void OpenTasks::DisplayData() {
    ShowTasks(Service().openTasksData.task, *Service().noOpenTasksField);
}

void CompletedTasksData::SendRequest() {
    if (!BeginLoading()) return;
    Log::Info("Sending Request.....");
    Service().Await(VqConnect().GetCompletedTasksData(completedTasksUrl));
}

void CompletedTasksData::OnGetDataComplete(const ServiceReply& reply) {
    // The flag is lowered as it is tested, so a second reply to the same load is ignored.
    if (!std::exchange(Loading, false)) return;
    Log::Info("Got Data");
    if (std::optional<VqTasksDone> done = reply.Read<VqTasksDone>()) data = std::move(*done);
}

void CompletedTasksData::DisplayData() {
    ShowTasks(Service().completedTasksData.task, *Service().noCompletedTasksField);
}

}  // namespace Solitaire::GUI::Tasks
