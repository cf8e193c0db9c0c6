#pragma once

#include <filesystem>
#include <optional>

#include "engine/result.h"

namespace Solitaire::App {

/// Makes the data folder if need be and checks that files can be written in it, so that a run never goes on with
/// settings that would be lost at its end. The failure says why, in a phrase to follow the folder's name.
std::optional<Failure> CheckDataFolder(const std::filesystem::path& folder);

}  // namespace Solitaire::App
