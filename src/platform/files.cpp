#include "platform/files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/log.h"
#include "platform/owned.h"

namespace Solitaire::Platform {
namespace fs = std::filesystem;
namespace {

constexpr mode_t kPrivateFile = S_IRUSR | S_IWUSR;
constexpr mode_t kOthersRights = S_IRWXG | S_IRWXO;

/// Held locked by the game that uses the folder. It is never removed, or a game that had just opened it would lock
/// a file that the next one does not see.
constexpr char kLockFile[] = "lock";

bool IsLink(const fs::path& path) {
    struct stat found {};
    return lstat(path.c_str(), &found) == 0 && S_ISLNK(found.st_mode);
}

/// Only the owner can change a folder's mode, and then through a descriptor that may have been opened without the
/// right to read it; the descriptor's entry in /proc leads to the folder itself, never through a link.
void ChangeMode(int folder, mode_t mode) {
    chmod(("/proc/self/fd/" + std::to_string(folder)).c_str(), mode);
}

}  // namespace

fs::path DefaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/') return fs::path(dataHome) / "solitaire";
    const char* home = std::getenv("HOME");
    if (const passwd* user = home ? nullptr : getpwuid(getuid())) home = user->pw_dir;
    return fs::path(home ? home : ".") / ".local/share/solitaire";
}

Result<PrivateFolder> PrivateFolder::Hold(const fs::path& folder) {
    // Neither reading the folder nor writing it is asked for, so that this opens every folder that can be entered.
    const int descriptor = open(folder.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0) {
        if (IsLink(folder)) {
            return Failure{"the data folder " + folder.string() + " is a symbolic link; name the folder it leads to"};
        }
        return PrivateFolder(-1);
    }
    struct stat found {};
    // A sticky folder, such as /tmp, is meant for everybody.
    if (fstat(descriptor, &found) == 0 && (found.st_mode & S_ISVTX) == 0 && (found.st_mode & kOthersRights) != 0) {
        ChangeMode(descriptor, found.st_mode & ~kOthersRights & 07777);
    }

    if (const auto aside = SetAsideUnlessRegular(folder / kLockFile)) ReportSetAside(folder / kLockFile, *aside);
    const int lock =
        openat(descriptor, kLockFile, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, kPrivateFile);
    // Opened where the checks above found it, whatever has been renamed since.
    const int itself = openat(descriptor, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    close(descriptor);
    PrivateFolder held(lock);
    held._folder = itself;
    const auto inUse = [](int locked) {
        return locked >= 0 && flock(locked, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    };
    if (lock >= 0 && fstat(lock, &found) == 0 && S_ISREG(found.st_mode)) fchmod(lock, kPrivateFile);
    // Where no lock file can be made, nothing can be written, and so nothing shared; a folder that cannot be read is
    // held by the file alone.
    if (inUse(lock) || inUse(itself)) return Failure{"another game is using the data folder " + folder.string()};
    return held;
}

PrivateFolder::PrivateFolder(PrivateFolder&& other) noexcept
    : _lock(std::exchange(other._lock, -1)), _folder(std::exchange(other._folder, -1)) {}

PrivateFolder::~PrivateFolder() {
    for (const int descriptor : {_lock, _folder}) {
        if (descriptor >= 0) close(descriptor);
    }
}

void CloseToOthers(const fs::path& file) {
    struct stat found {};
    if (lstat(file.c_str(), &found) != 0 || !S_ISREG(found.st_mode) || (found.st_mode & kOthersRights) == 0) return;
    // The C library does this through a descriptor that reads nothing, so that closing it drops none of SQLite's locks.
    fchmodat(AT_FDCWD, file.c_str(), found.st_mode & ~kOthersRights & 07777, AT_SYMLINK_NOFOLLOW);
}

std::optional<fs::path> MakePrivateFile(const fs::path& file) {
    auto aside = SetAsideUnlessRegular(file);
    // Opening and closing an existing database would drop this process's locks on it; mknod opens nothing.
    if (mknod(file.c_str(), S_IFREG | kPrivateFile, 0) == 0) {
        fchmodat(AT_FDCWD, file.c_str(), kPrivateFile, 0);
    } else {
        CloseToOthers(file);
    }
    return aside;
}

bool CreateDurably(const fs::path& file, std::string_view bytes) {
    std::string draft = file.string() + ".XXXXXX";
    const int descriptor = mkostemp(draft.data(), O_CLOEXEC);
    if (descriptor < 0) return false;
    // Linked into place without replacing anything, so that of two games making the file at once only one succeeds.
    const bool created = fchmod(descriptor, kPrivateFile) == 0 &&
                         write(descriptor, bytes.data(), bytes.size()) == std::ssize(bytes) && fsync(descriptor) == 0 &&
                         (renameat2(AT_FDCWD, draft.c_str(), AT_FDCWD, file.c_str(), RENAME_NOREPLACE) == 0 ||
                          link(draft.c_str(), file.c_str()) == 0);
    close(descriptor);
    unlink(draft.c_str());
    return created;
}

namespace {

std::optional<std::string> ReadAll(std::FILE* stream) {
    std::string bytes;
    char block[16384];
    while (const std::size_t count = std::fread(block, 1, sizeof block, stream)) bytes.append(block, count);
    if (std::ferror(stream)) return std::nullopt;
    return bytes;
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& file) {
    const Owned<std::FILE, std::fclose> stream(std::fopen(file.c_str(), "rbe"));
    if (!stream) return std::nullopt;
    return ReadAll(stream.get());
}

std::optional<std::string> ReadPrivateFile(const fs::path& file) {
    // Nothing that is not a regular file is read, and a named pipe is not waited on to be opened.
    const int descriptor = open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    const Owned<std::FILE, std::fclose> stream(fdopen(descriptor, "rb"));
    if (!stream) {
        close(descriptor);
        return std::nullopt;
    }
    struct stat found {};
    if (fstat(descriptor, &found) != 0 || !S_ISREG(found.st_mode)) return std::nullopt;
    if ((found.st_mode & kOthersRights) != 0) fchmod(descriptor, found.st_mode & ~kOthersRights & 07777);
    return ReadAll(stream.get());
}

std::optional<fs::path> SetAside(const fs::path& file) {
    std::error_code error;
    fs::path aside;
    int number = 0;
    do {
        aside = file.string() + ".damaged-" + std::to_string(++number);
    } while (fs::exists(fs::symlink_status(aside, error)));
    fs::rename(file, aside, error);
    return error ? std::nullopt : std::optional(aside);
}

std::optional<fs::path> SetAsideUnlessRegular(const fs::path& file) {
    return IsRegularOrAbsent(file) ? std::nullopt : SetAside(file);
}

bool IsRegularOrAbsent(const fs::path& file) {
    struct stat found {};
    return lstat(file.c_str(), &found) != 0 ? errno == ENOENT : S_ISREG(found.st_mode);
}

void ReportSetAside(const fs::path& file, const fs::path& aside) {
    struct stat found {};
    lstat(aside.c_str(), &found);
    const char* what = "no regular file";
    if (S_ISLNK(found.st_mode)) what = "a symbolic link, which the game does not follow";
    if (S_ISFIFO(found.st_mode)) what = "a named pipe, which the game does not wait on";
    if (S_ISDIR(found.st_mode)) what = "a folder";
    Log::Error("{} was {}; it is kept as {} and a new file begun", file.string(), what, aside.string());
}

}  // namespace Solitaire::Platform
