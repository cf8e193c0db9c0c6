#pragma once

#include <array>
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Solitaire::GUI::Tasks {

/// The row of one task.
class Task : public Component {
public:
    void SetData(int taskId, int reward, std::string taskDescription, bool isCompleted);
    void SetStatus(bool isCompleted);

    int id = 0;
    Ref<Text> rewardField, taskDescriptionField, taskStatusField;
    Ref<Image> taskStatusIcon;
    /// Open, then completed.
    std::array<Sprite, 2> statusIcons;
};

}  // namespace Solitaire::GUI::Tasks
