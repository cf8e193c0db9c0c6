#include "platform/desktop_device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "engine/log.h"
#include "platform/owned.h"
#include "platform/url.h"

namespace Solitaire::Platform {
namespace {

bool LeadsOutside(const ifaddrs& link) {
    if (!link.ifa_addr || !(link.ifa_flags & IFF_RUNNING) || (link.ifa_flags & IFF_LOOPBACK)) return false;
    return link.ifa_addr->sa_family == AF_INET || link.ifa_addr->sa_family == AF_INET6;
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
    return SDL_OpenURL(url.c_str()) == 0;
}

bool DesktopDevice::Copy(const std::string& text) {
    return SDL_SetClipboardText(text.c_str()) == 0;
}

}  // namespace Solitaire::Platform
