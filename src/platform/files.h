#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/result.h"

namespace Solitaire::Platform {

/// $XDG_DATA_HOME/solitaire, or that variable's usual default.
std::filesystem::path DefaultDataFolder();

/// A folder that one process uses alone for as long as the object lives, by a lock on a file in it and, where the
/// folder can be read, on the folder itself, which is what older games hold: closed to other users unless it is a
/// sticky folder, and never reached through a symbolic link.
class PrivateFolder {
public:
    /// Fails, saying why in a line, where the folder is a symbolic link or another process holds it. A folder that
    /// cannot be opened, or in which the lock cannot be made, is held all the same, since nothing can be shared in it:
    /// its files say what is wrong.
    static Result<PrivateFolder> Hold(const std::filesystem::path& folder);

    PrivateFolder(PrivateFolder&& other) noexcept;
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;
    PrivateFolder& operator=(PrivateFolder&&) = delete;
    ~PrivateFolder();

private:
    explicit PrivateFolder(int lock) : _lock(lock) {}

    int _lock;
    int _folder = -1;
};

/// Takes from other users whatever rights they have to a plain file. A symbolic link, and whatever it points to, is
/// left alone.
void CloseToOthers(const std::filesystem::path& file);
/// Makes a file with mode 0600 if there is none, whatever the umask, and closes one that is found to other users.
/// Anything else in its place is set aside first, and where it went is returned.
std::optional<std::filesystem::path> MakePrivateFile(const std::filesystem::path& file);

/// Writes a file with mode 0600 so that a crash leaves all of it or nothing. An existing file stays, and is a failure.
bool CreateDurably(const std::filesystem::path& file, std::string_view bytes);
std::optional<std::string> ReadFile(const std::filesystem::path& file);
/// Reads a regular file of the game's own, never through a symbolic link, and closes it to other users.
std::optional<std::string> ReadPrivateFile(const std::filesystem::path& file);

/// Renames a damaged file to the first free "<name>.damaged-<n>", and returns that.
std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file);
/// Sets aside what is in a file's place and is no regular file, such as a symbolic link or a named pipe, since the
/// game reads and writes its files only where they are and never waits on one; returns where it went. What cannot be
/// renamed stays, and `IsRegularOrAbsent` tells so.
std::optional<std::filesystem::path> SetAsideUnlessRegular(const std::filesystem::path& file);
bool IsRegularOrAbsent(const std::filesystem::path& file);
/// Logs in one line what was found in a file's place and set aside.
void ReportSetAside(const std::filesystem::path& file, const std::filesystem::path& aside);

}  // namespace Solitaire::Platform
