/*
 * Settles which folder the game keeps its data in. CheckDataFolder makes the folder if it is
 * missing, but hands a symbolic link to FollowOwnLink, which returns the real folder behind it,
 * since DataFolder::Open refuses a link.
 */
#include "app/data_folder_check.h"

#include <sys/stat.h>
#include <unistd.h>

#include "platform/url.h"

namespace Solitaire::App {
namespace {

namespace fs = std::filesystem;

Result<fs::path> FollowOwnLink(const fs::path& link, const struct stat& made) {
    std::error_code error;
    const fs::path target = fs::canonical(link, error);
    struct stat found {};
    if (error || ::stat(target.c_str(), &found) != 0 || !S_ISDIR(found.st_mode)) {
        return Failure{"is a symbolic link that leads to no folder"};
    }
    const uid_t user = ::geteuid();
    // The link and its target must both belong to the effective user. Mode 0755 passes, while 0775
    // fails on the group's write bit.
    if (made.st_uid != user || found.st_uid != user || (found.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        return Failure{"is a symbolic link to a folder that is not yours alone; name a folder of your own"};
    }
    return target;
}

}  // namespace

Result<fs::path> CheckDataFolder(const fs::path& folder) {
    if (Platform::HasControlCharacters(folder.string())) return Failure{"must not hold control characters"};
    struct stat found {};
    // lstat looks at the link itself, where stat would report on its target.
    if (::lstat(folder.c_str(), &found) == 0 && S_ISLNK(found.st_mode)) return FollowOwnLink(folder, found);
    std::error_code error;
    fs::create_directories(folder.parent_path(), error);
    // Made as the game holds it, for the owner alone, whatever the umask.
    if (::mkdir(folder.c_str(), S_IRWXU) == 0) ::chmod(folder.c_str(), S_IRWXU);
    // Failures of the steps above are not looked at, because this test covers them: an existing
    // folder passes, a plain file or a missing one does not.
    if (!fs::is_directory(fs::symlink_status(folder, error))) return Failure{"is not a folder and cannot be made one"};
    return folder;
}

}  // namespace Solitaire::App
