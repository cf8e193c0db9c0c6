#pragma once

#include <chrono>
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

    bool OpenUrl(std::string_view url, Action failed = {}) final;
    /// Reaps the openers that have ended, and reports those that failed.
    void Poll() override;
    bool OpenApplicationSettings() override { return false; }
    ShareOutcome Share(std::string_view link) final;
    std::string ClipboardText() const override;

    void SetBackKeyLeavesApplication(bool leaves) final { _backKeyLeaves = leaves; }
    bool BackKeyLeavesApplication() const { return _backKeyLeaves; }

private:
    /// An opener that was started and has not been reaped yet.
    struct Opener {
        pid_t process;
        std::chrono::steady_clock::time_point started;
        /// Empty once it has run long enough to have found a browser.
        Action failed;
    };

    /// Starts the opener, which is waited for by `Poll`; false where it cannot be started at all.
    virtual bool Launch(const std::string& url, Action failed);
    virtual bool Copy(const std::string& text);

    std::string _identifier;
    bool _serviceIsLocal;
    bool _backKeyLeaves = false;
    std::vector<Opener> _openers;
};

}  // namespace Solitaire::Platform
