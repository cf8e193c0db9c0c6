#include "platform/files.h"

#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/owned.h"

namespace Solitaire::Platform {
namespace fs = std::filesystem;

fs::path DefaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/') return fs::path(dataHome) / "solitaire";
    const char* home = std::getenv("HOME");
    if (const passwd* user = home ? nullptr : getpwuid(getuid())) home = user->pw_dir;
    return fs::path(home ? home : ".") / ".local/share/solitaire";
}

void CloseToOthers(const fs::path& path) {
    std::error_code ignored;
    const fs::file_status status = fs::status(path, ignored);
    // A sticky folder, such as /tmp, is meant for everybody, and a device is not ours to change.
    if ((status.permissions() & fs::perms::sticky_bit) != fs::perms::none || fs::is_other(status)) return;
    fs::permissions(path, fs::perms::group_all | fs::perms::others_all, fs::perm_options::remove, ignored);
}

void MakePrivateFolder(const fs::path& folder) {
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    CloseToOthers(folder);
}

void MakePrivateFile(const fs::path& file) {
    // Opening and closing an existing database would drop this process's locks on it; mknod opens nothing.
    if (mknod(file.c_str(), S_IFREG | S_IRUSR | S_IWUSR, 0) != 0) CloseToOthers(file);
}

bool CreateDurably(const fs::path& file, std::string_view bytes) {
    std::string draft = file.string() + ".XXXXXX";
    const int descriptor = mkostemp(draft.data(), O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool created = write(descriptor, bytes.data(), bytes.size()) == std::ssize(bytes) && fsync(descriptor) == 0 &&
                         (renameat2(AT_FDCWD, draft.c_str(), AT_FDCWD, file.c_str(), RENAME_NOREPLACE) == 0 ||
                          link(draft.c_str(), file.c_str()) == 0);
    close(descriptor);
    unlink(draft.c_str());
    return created;
}

std::optional<std::string> ReadFile(const fs::path& file) {
    const Owned<std::FILE, std::fclose> stream(std::fopen(file.c_str(), "rbe"));
    if (!stream) return std::nullopt;
    std::string bytes;
    char block[16384];
    while (const std::size_t count = std::fread(block, 1, sizeof block, stream.get())) bytes.append(block, count);
    if (std::ferror(stream.get())) return std::nullopt;
    return bytes;
}

std::optional<fs::path> SetAside(const fs::path& file) {
    std::error_code error;
    fs::path aside;
    int number = 0;
    do {
        aside = file.string() + ".damaged-" + std::to_string(++number);
    } while (fs::exists(aside, error));
    fs::rename(file, aside, error);
    return error ? std::nullopt : std::optional(aside);
}

}  // namespace Solitaire::Platform
