#pragma once

#include <optional>
#include <set>
#include <string>

#include "screens/shell/list_load.h"
#include "service/records/tasks.h"
#include "service/service_call.h"
#include "service/service_reply.h"
#include "toolkit/tabs.h"

namespace Solitaire::GUI::Tasks {

class AllTasks;
class CompletedTasksData;
class OpenTasks;

/// The tasks screen: it loads all tasks and then the ids of the completed ones, and has its three views show them.
class TasksService : public GameUtils::TabsService {
public:
    static inline Ref<TasksService> Instance;

    void OnCreate() override;

    /// Shows a guest the login slide instead.
    void GetFirstData();
    void SetTasksData(const GameScripts::ServiceReply& reply);
    void SetAllTasksData(VqTasks vqTasks);
    void SetCompletedTasksData(const GameScripts::ServiceReply& reply);
    void SortData();
    void AddAllTasksToOpen();

    /// Makes `call` the one step of loading that the screen waits for.
    void Await(const GameScripts::ServiceCall& call);

    VqTasks allTasksData, openTasksData, completedTasksData;
    /// Absent until a load has ended.
    std::optional<VqTasksDone> completedTaskIDs;
    std::set<int> CompletedIds;

    std::string completedTasksUrl = "game/tasks/done";
    Ref<AllTasks> allTasks;
    Ref<OpenTasks> openTasks;
    Ref<CompletedTasksData> completedTasksController;
    Ref<SceneObject> noTasksField, noOpenTasksField, noCompletedTasksField;
    ListLoad load;

private:
    void DisplayViews();
    void Forget();
};

}  // namespace Solitaire::GUI::Tasks
