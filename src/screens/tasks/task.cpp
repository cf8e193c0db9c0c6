/*
 * Fills one task's row from plain values; `SetData` ends in `SetStatus`, which can also change the
 * status text and icon alone.
 */
#include "screens/tasks/task.h"

namespace Solitaire::GUI::Tasks {

void Task::SetData(int taskId, int reward, std::string taskDescription, bool isCompleted) {
    id = taskId;
    rewardField->SetText(std::to_string(reward));
    taskDescriptionField->SetText(std::move(taskDescription));
    SetStatus(isCompleted);
}

void Task::SetStatus(bool isCompleted) {
    taskStatusField->SetText(isCompleted ? "Completed" : "Open");
    // False picks index 0 and true picks index 1.
    taskStatusIcon->SetSprite(statusIcons[isCompleted]);
}

}  // namespace Solitaire::GUI::Tasks
