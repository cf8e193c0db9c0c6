#pragma once

#include <string>
#include <vector>

#include "screens/shell/api_call.h"
#include "screens/shell/row_list.h"
#include "service/records/tasks.h"

/// The three views of what `TasksService` has loaded.
namespace Solitaire::GUI::Tasks {

/// Base of a view with one `Task` row for each task of a list.
class TaskList : public ApiCall {
public:
    void GetFirstData() { SendRequest(); }
    void SetData() { DisplayData(); }

    Ref<RowList> container;

protected:
    /// `noTasks` shows when the tasks have loaded and this list has none.
    void ShowTasks(std::vector<TaskData> tasks, SceneObject& noTasks);
    /// The registered-account gate, and the start of a load if it is open.
    bool BeginLoading();

private:
    /// A copy, as rows are filled while the list scrolls and the screen's data may be half replaced by then.
    std::vector<TaskData> _shown;
};

class AllTasks : public TaskList {
public:
    void SendRequest() override;
    void SetAllTasksData(const ServiceReply& reply);
    void OnGetDataComplete(const ServiceReply& reply) override;
    void DisplayData() override;

    std::string allTasksUrl;
    VqTasks data;
};

class OpenTasks : public TaskList {
public:
    void OnEnabled() override { DisplayData(); }

    void SendRequest() override;
    void OnGetDataComplete(const ServiceReply& /*reply*/) override {}
    void DisplayData() override;

    VqTasks data;
};

class CompletedTasksData : public TaskList {
public:
    void SendRequest() override;
    void OnGetDataComplete(const ServiceReply& reply) override;
    void DisplayData() override;

    std::string completedTasksUrl;
    VqTasksDone data;
};

}  // namespace Solitaire::GUI::Tasks
