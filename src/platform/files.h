#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Solitaire::Platform {

/// $XDG_DATA_HOME/solitaire, or that variable's usual default.
std::filesystem::path DefaultDataFolder();

/// Takes from other users whatever rights they have to a file or folder that exists, unless it is a sticky folder or a
/// device.
void CloseToOthers(const std::filesystem::path& path);
/// Makes a folder if need be, and closes it to other users. A failure shows when the files in it are opened.
void MakePrivateFolder(const std::filesystem::path& folder);
/// Likewise for a file, which starts empty.
void MakePrivateFile(const std::filesystem::path& file);

/// Writes a private file so that a crash leaves all of it or nothing. An existing file stays, and is a failure.
bool CreateDurably(const std::filesystem::path& file, std::string_view bytes);
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Renames a damaged file to the first free "<name>.damaged-<n>", and returns that.
std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file);

}  // namespace Solitaire::Platform
