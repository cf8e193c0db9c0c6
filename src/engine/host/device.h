#pragma once

#include <string>
#include <string_view>

#include "engine/callback.h"
#include "engine/host/host.h"

namespace Solitaire {

enum class ShareOutcome {
    /// The system's share sheet has taken over.
    SheetOpened,
    /// There is no share sheet; the link is on the clipboard, and the player should be told.
    Copied,
    Failed,
};

/// The machine that the game runs on, and its other applications.
class Device {
public:
    virtual ~Device() = default;

    /// It logs the player in, so it is as secret as a token.
    virtual std::string UniqueIdentifier() const = 0;
    virtual std::string ApplicationVersion() const = 0;
    virtual bool HasInternet() const = 0;

    /// Opens an http, https or mailto address, and refuses any other. Addresses may carry tokens and are never logged.
    /// False where nothing could take the address; `failed` is called from a later `Poll` if what took it gives up.
    virtual bool OpenUrl(std::string_view url, Action failed = {}) = 0;
    /// Opens the system's page for this application's permissions; false where there is none.
    virtual bool OpenApplicationSettings() = 0;
    virtual ShareOutcome Share(std::string_view link) = 0;
    virtual std::string ClipboardText() const = 0;

    /// Hears from the applications that addresses were handed to; called in every frame.
    virtual void Poll() {}

    /// Leaves the back key to the system, which then closes the application.
    virtual void SetBackKeyLeavesApplication(bool leaves) = 0;
};

}  // namespace Solitaire
