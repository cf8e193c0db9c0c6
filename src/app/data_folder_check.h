#pragma once

#include <filesystem>
#include <optional>

#include "engine/result.h"

namespace Solitaire::App {

/// Makes the data folder if need be, so that a run never goes on with a name that can be no folder and settings that
/// would be lost at its end. A folder that takes no writes is used, and the game says that nothing will be kept. The
/// failure says why, in a phrase to follow the folder's name.
std::optional<Failure> CheckDataFolder(const std::filesystem::path& folder);

}  // namespace Solitaire::App
