#include "platform/desktop_device.h"

#include <array>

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
constexpr std::chrono::milliseconds kOpenerPatience(1000);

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

bool DesktopDevice::OpenUrl(std::string_view url, Action failed) {
    const auto openable = OpenableUrl(url);
    if (!openable) {
        Log::Warning("Refused to open an address that is not http, https or mailto");
        return false;
    }
    const bool opened = Launch(*openable, std::move(failed));
    if (!opened) Log::Warning("No application could be started to open an address");
    return opened;
}

void DesktopDevice::Poll() {
    const auto now = std::chrono::steady_clock::now();
    std::vector<Action> failures;
    std::erase_if(_openers, [&](Opener& opener) {
        int status = 0;
        if (waitpid(opener.process, &status, WNOHANG) == 0) {
            // Seen running past its patience: it has found a browser, whatever it says at its end.
            if (now - opener.started >= kOpenerPatience) opener.failed = {};
            return false;
        }
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            Log::Warning("The application that was to open an address failed");
            failures.push_back(std::move(opener.failed));
        }
        return true;
    });
    // A report may open another address.
    for (const Action& failed : failures) failed();
}

ShareOutcome DesktopDevice::Share(std::string_view link) {
    return Copy(std::string(link)) ? ShareOutcome::Copied : ShareOutcome::Failed;
}

std::string DesktopDevice::ClipboardText() const {
    const Owned<char, SDL_free> text(SDL_GetClipboardText());
    return text ? text.get() : "";
}

bool DesktopDevice::Launch(const std::string& url, Action failed) {
    // What the opener prints repeats the address, which may carry a token, so none of it reaches the terminal. It,
    // and the browser that it may become, get nothing else of the game's: no file, no connection.
    posix_spawn_file_actions_t streams{};
    posix_spawn_file_actions_init(&streams);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        posix_spawn_file_actions_addopen(&streams, stream, "/dev/null", stream == STDIN_FILENO ? O_RDONLY : O_WRONLY,
                                         0);
    }
    posix_spawn_file_actions_addclosefrom_np(&streams, STDERR_FILENO + 1);
    std::string program = "xdg-open", address = url;
    std::array<char*, 3> arguments{program.data(), address.data(), nullptr};
    pid_t opener = 0;
    const int failure = posix_spawnp(&opener, program.c_str(), &streams, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    if (failure != 0) return false;
    _openers.push_back({opener, std::chrono::steady_clock::now(), std::move(failed)});
    return true;
}

bool DesktopDevice::Copy(const std::string& text) {
    return SDL_SetClipboardText(text.c_str()) == 0;
}

}  // namespace Solitaire::Platform
