#pragma once

#include <optional>
#include <string>

#include "engine/json.h"

namespace Solitaire::GUI::Tasks {

struct TaskData {
    int id = 0;
    std::string description;
    int reward = 0;
    std::string rewardType;
    JSON_FIELDS(id, description, reward, rewardType)
};

struct VqTasks {
    Rows<TaskData> task;
    JSON_FIELDS(task)
};

struct TasksDoneData {
    int id = 0;
    std::string description;
    JSON_FIELDS(id, description)
};

struct VqTasksDone {
    /// The service leaves the list out for a player who has completed nothing.
    std::optional<Rows<TasksDoneData>> task;
    JSON_FIELDS(task)
};

}  // namespace Solitaire::GUI::Tasks
