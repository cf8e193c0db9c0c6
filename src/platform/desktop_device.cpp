#include "platform/desktop_device.h"

#include <array>
#include <chrono>
#include <thread>

#include <SDL.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/log.h"
#include "platform/owned.h"
#include "platform/url.h"

namespace Solitaire::Platform {
namespace {

bool LeadsOutside(const ifaddrs& link) {
    if (!link.ifa_addr || !(link.ifa_flags & IFF_RUNNING) || (link.ifa_flags & IFF_LOOPBACK)) return false;
    return link.ifa_addr->sa_family == AF_INET || link.ifa_addr->sa_family == AF_INET6;
}

/// The desktop's opener hands the address to a browser and ends; one still running after this has found one.
constexpr std::chrono::milliseconds kOpenerPatience(1000), kOpenerPoll(10);

/// Whether `child` has ended, with a status of success in `succeeded`.
bool HasEnded(pid_t child, bool& succeeded) {
    int status = 0;
    if (waitpid(child, &status, WNOHANG) != child) return false;
    succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return true;
}

}  // namespace

DesktopDevice::DesktopDevice(std::string identifier, const std::string& serviceUrl)
    : _identifier(std::move(identifier)), _serviceIsLocal(IsLoopbackUrl(serviceUrl)) {}

std::string DesktopDevice::ApplicationVersion() const {
    return SOLITAIRE_VERSION;
}

bool DesktopDevice::HasInternet() const {
    ifaddrs* first = nullptr;
    if (_serviceIsLocal || getifaddrs(&first) != 0) return true;
    const Owned<ifaddrs, freeifaddrs> links(first);
    for (const ifaddrs* link = first; link; link = link->ifa_next) {
        if (LeadsOutside(*link)) return true;
    }
    return false;
}

bool DesktopDevice::OpenUrl(std::string_view url) {
    const auto openable = OpenableUrl(url);
    if (!openable) {
        Log::Warning("Refused to open an address that is not http, https or mailto");
        return false;
    }
    const bool opened = Launch(*openable);
    if (!opened) Log::Warning("No application could be started to open an address");
    return opened;
}

ShareOutcome DesktopDevice::Share(std::string_view link) {
    return Copy(std::string(link)) ? ShareOutcome::Copied : ShareOutcome::Failed;
}

std::string DesktopDevice::ClipboardText() const {
    const Owned<char, SDL_free> text(SDL_GetClipboardText());
    return text ? text.get() : "";
}

bool DesktopDevice::Launch(const std::string& url) {
    std::erase_if(_openers, [](pid_t opener) {
        bool ignored = false;
        return HasEnded(opener, ignored);
    });

    // What the opener prints repeats the address, which may carry a token, so none of it reaches the terminal.
    posix_spawn_file_actions_t streams{};
    posix_spawn_file_actions_init(&streams);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        posix_spawn_file_actions_addopen(&streams, stream, "/dev/null", stream == STDIN_FILENO ? O_RDONLY : O_WRONLY,
                                         0);
    }
    std::string program = "xdg-open", address = url;
    std::array<char*, 3> arguments{program.data(), address.data(), nullptr};
    pid_t opener = 0;
    const int failure = posix_spawnp(&opener, program.c_str(), &streams, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    if (failure != 0) return false;

    bool succeeded = false;
    for (auto waited = std::chrono::milliseconds(0); waited < kOpenerPatience; waited += kOpenerPoll) {
        if (HasEnded(opener, succeeded)) return succeeded;
        std::this_thread::sleep_for(kOpenerPoll);
    }
    _openers.push_back(opener);
    return true;
}

bool DesktopDevice::Copy(const std::string& text) {
    return SDL_SetClipboardText(text.c_str()) == 0;
}

}  // namespace Solitaire::Platform
