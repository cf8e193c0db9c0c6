#pragma once

#include <string>

#include "engine/host/device.h"

namespace Solitaire::Platform {

/// A desktop computer, whose browser and clipboard are reached through SDL.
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
    virtual bool Launch(const std::string& url);
    virtual bool Copy(const std::string& text);

    std::string _identifier;
    bool _serviceIsLocal;
    bool _backKeyLeaves = false;
};

}  // namespace Solitaire::Platform
