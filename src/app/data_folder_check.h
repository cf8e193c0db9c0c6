#pragma once

#include <filesystem>

#include "engine/result.h"

namespace Solitaire::App {

/// Makes the data folder if need be, so that a run never goes on with a name that can be no folder and settings that
/// would be lost at its end, and returns the folder to use. A folder that takes no writes is used, and the game says
/// that nothing will be kept. A symbolic link in the folder's place is followed once, here, where the user made it to
/// a folder of their own that nobody else can write to, as when the folder has been moved to another disk. The failure
/// says why, in a phrase to follow the folder's name.
Result<std::filesystem::path> CheckDataFolder(const std::filesystem::path& folder);

}  // namespace Solitaire::App
