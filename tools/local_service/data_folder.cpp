/*
 * Keeps named files in one folder, whose open descriptor serves both as the lock and as the handle
 * for flushing renames. Write prepares a draft beside the target and renames it over the old file,
 * so Read meets either the old content or the new. Failures are thrown, and only a missing file is
 * reported as nothing.
 */
#include "local_service/data_folder.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Solitaire::LocalService {
namespace fs = std::filesystem;
namespace {

// Reads errno, so it belongs directly after the call that failed.
[[noreturn]] void Fail(const std::string& action, const fs::path& path) {
    throw std::system_error(errno, std::generic_category(), "cannot " + action + " " + path.string());
}

bool WriteAll(int descriptor, std::string_view content) {
    while (!content.empty()) {
        // A write may take only part: if 4 of 10 bytes go out, the next round offers the other 6.
        const ssize_t count = ::write(descriptor, content.data(), content.size());
        if (count < 0) return false;
        content.remove_prefix(count);
    }
    return true;
}

}  // namespace

DataFolder::DataFolder(fs::path path, bool durable) : _path(std::move(path)), _durable(durable) {
    // True only if the folder was created just now; one that existed keeps its permissions.
    if (fs::create_directories(_path)) fs::permissions(_path, fs::perms::owner_all);
    _descriptor = ::open(_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_descriptor < 0) Fail("open", _path);
    // Fails at once rather than wait for the lock. The destructor does not run when a constructor
    // throws, so the descriptor is closed by hand.
    if (::flock(_descriptor, LOCK_EX | LOCK_NB) != 0) {
        ::close(_descriptor);
        throw std::runtime_error("another service is using " + _path.string());
    }
}

DataFolder::~DataFolder() {
    ::close(_descriptor);
}

std::optional<std::string> DataFolder::Read(const std::string& name) const {
    if (!fs::exists(PathOf(name))) return std::nullopt;
    std::ifstream file(PathOf(name), std::ios::binary);
    if (!file) Fail("read", PathOf(name));
    std::ostringstream content;
    // An empty file gives an empty string, not nothing.
    content << file.rdbuf();
    return content.str();
}

void DataFolder::Write(const std::string& name, std::string_view content) const {
    const fs::path draft = PathOf(name + ".new");
    const int file = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0) Fail("create", draft);
    // The content must reach the disk before the rename does, or a power cut could leave the new
    // name on an incomplete file.
    const bool written = WriteAll(file, content) && (!_durable || ::fsync(file) == 0);
    // Closes first in either case, so that a failed write leaks no descriptor.
    if (::close(file) != 0 || !written) Fail("write", draft);
    fs::rename(draft, PathOf(name));
    // Flushes the folder itself, which records the rename.
    if (_durable) ::fsync(_descriptor);
}

std::string DataFolder::ReadOrCreate(const std::string& name, const std::string& initial) const {
    if (auto content = Read(name)) return *content;
    Write(name, initial);
    return initial;
}

}  // namespace Solitaire::LocalService
