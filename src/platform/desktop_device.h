#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

#include "engine/host/device.h"

namespace Solitaire::Platform {

/// A desktop computer. Addresses are handed to the desktop's opener, xdg-open, and the clipboard is reached through
/// SDL.
class DesktopDevice : public Device {
public:
    /// A service on loopback counts as reachable whatever the state of the network.
    DesktopDevice(std::string identifier, const std::string& serviceUrl);

    std::string UniqueIdentifier() const override { return _identifier; }
    std::string ApplicationVersion() const override;
    bool HasInternet() const override;

    bool OpenUrl(std::string_view url) final;
    bool OpenApplicationSettings() override { return false; }
    ShareOutcome Share(std::string_view link) final;
    std::string ClipboardText() const override;

    void SetBackKeyLeavesApplication(bool leaves) final { _backKeyLeaves = leaves; }
    bool BackKeyLeavesApplication() const { return _backKeyLeaves; }

private:
    /// Whether the opener took the address. It is given a moment to fail, and one still running then is waited for at
    /// a later launch.
    virtual bool Launch(const std::string& url);
    virtual bool Copy(const std::string& text);

    std::string _identifier;
    bool _serviceIsLocal;
    bool _backKeyLeaves = false;
    std::vector<pid_t> _openers;
};

}  // namespace Solitaire::Platform
