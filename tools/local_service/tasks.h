#pragma once

#include <span>

#include "local_service/world.h"

namespace Solitaire::LocalService {

/// A goal that earns Qor, once.
struct Task {
    int id;
    const char* description;
    int reward;
    int needed;
    bool (*counts)(const Match& finished, const std::string& player);
};

std::span<const Task> Tasks();
/// Rewards every member for the tasks newly done.
void RewardTasks(World& world);

}  // namespace Solitaire::LocalService
