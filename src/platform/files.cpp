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
constexpr mode_t kPrivateFolder = S_IRWXU;
constexpr mode_t kOthersRights = S_IRWXG | S_IRWXO;

bool IsLink(const fs::path& path) {
    struct stat found {};
    return lstat(path.c_str(), &found) == 0 && S_ISLNK(found.st_mode);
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
    std::error_code ignored;
    fs::create_directories(folder.parent_path(), ignored);
    const bool made = mkdir(folder.c_str(), kPrivateFolder) == 0;
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0) {
        if (IsLink(folder)) {
            return Failure{"the data folder " + folder.string() + " is a symbolic link; name the folder it leads to"};
        }
        return PrivateFolder(-1);
    }
    PrivateFolder held(descriptor);
    struct stat found {};
    // A sticky folder, such as /tmp, is meant for everybody.
    if (fstat(descriptor, &found) == 0 && (made || (found.st_mode & S_ISVTX) == 0)) {
        fchmod(descriptor, made ? kPrivateFolder : found.st_mode & ~kOthersRights & 07777);
    }
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        return Failure{"another game is using the data folder " + folder.string()};
    }
    return held;
}

PrivateFolder::PrivateFolder(PrivateFolder&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}

PrivateFolder::~PrivateFolder() {
    if (_descriptor >= 0) close(_descriptor);
}

void CloseToOthers(const fs::path& file) {
    struct stat found {};
    if (lstat(file.c_str(), &found) != 0 || !S_ISREG(found.st_mode) || (found.st_mode & kOthersRights) == 0) return;
    // The C library does this through a descriptor that reads nothing, so that closing it drops none of SQLite's locks.
    fchmodat(AT_FDCWD, file.c_str(), found.st_mode & ~kOthersRights & 07777, AT_SYMLINK_NOFOLLOW);
}

std::optional<fs::path> MakePrivateFile(const fs::path& file) {
    auto aside = SetAsideLink(file);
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
    const int descriptor = open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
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

std::optional<fs::path> SetAsideLink(const fs::path& file) {
    return IsLink(file) ? SetAside(file) : std::nullopt;
}

void ReportLinkSetAside(const fs::path& file, const fs::path& aside) {
    Log::Error("{} was a symbolic link, which the game does not follow; it is kept as {} and a new file begun",
               file.string(), aside.string());
}

}  // namespace Solitaire::Platform
