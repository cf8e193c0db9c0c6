#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/result.h"

namespace Solitaire::Platform {

/// $XDG_DATA_HOME/solitaire, or that variable's usual default.
std::filesystem::path DefaultDataFolder();

/// A folder that one process uses alone for as long as the object lives: made if need be with mode 0700, closed to
/// other users unless it is a sticky folder, and never reached through a symbolic link.
class PrivateFolder {
public:
    /// Fails, saying why in a line, where the folder is a symbolic link or another process holds it. A folder that
    /// cannot be made or opened is held all the same, since nothing can be shared in it: its files say what is wrong.
    static Result<PrivateFolder> Hold(const std::filesystem::path& folder);

    PrivateFolder(PrivateFolder&& other) noexcept;
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;
    PrivateFolder& operator=(PrivateFolder&&) = delete;
    ~PrivateFolder();

private:
    explicit PrivateFolder(int descriptor) : _descriptor(descriptor) {}

    int _descriptor;
};

/// Takes from other users whatever rights they have to a plain file. A symbolic link, and whatever it points to, is
/// left alone.
void CloseToOthers(const std::filesystem::path& file);
/// Makes a file with mode 0600 if there is none, whatever the umask, and closes one that is found to other users. A
/// symbolic link in its place is set aside first, and where it went is returned.
std::optional<std::filesystem::path> MakePrivateFile(const std::filesystem::path& file);

/// Writes a file with mode 0600 so that a crash leaves all of it or nothing. An existing file stays, and is a failure.
bool CreateDurably(const std::filesystem::path& file, std::string_view bytes);
std::optional<std::string> ReadFile(const std::filesystem::path& file);
/// Reads a file of the game's own, never through a symbolic link, and closes it to other users.
std::optional<std::string> ReadPrivateFile(const std::filesystem::path& file);

/// Renames a damaged file to the first free "<name>.damaged-<n>", and returns that.
std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file);
/// Sets aside a symbolic link in a file's place, since the game reads and writes its files only where they are, and
/// returns where it went. A link that cannot be renamed stays, and opening the file through it fails.
std::optional<std::filesystem::path> SetAsideLink(const std::filesystem::path& file);
/// Logs in one line that a link was found in a file's place and set aside.
void ReportLinkSetAside(const std::filesystem::path& file, const std::filesystem::path& aside);

}  // namespace Solitaire::Platform
