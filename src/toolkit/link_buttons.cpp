/*
 * Hands the address stored on a button to the device to open.
 */
#include "toolkit/link_buttons.h"

#include "engine/host/device.h"
#include "engine/log.h"

namespace Solitaire::GameUtils {
namespace {

void Open(const std::string& address, const std::string& scheme = {}) {
    // The address is tested before the scheme is added, so an empty one never opens a bare
    // "mailto:".
    if (!address.empty()) Host().device.OpenUrl(scheme + address);
}

}  // namespace

void OpenURLButton::Click() {
    Log::Info("Clicked");
    Open(URL);
}

void OpenURLButton::ClickMail() {
    Log::Info("Clicked");
    Open(URL, "mailto:");
}

void RateUsButton::Click() {
    Open(ANDROID_RATE_URL);
}

void SupportButton::Click() {
    Open(SUPPORT_URL);
}

}  // namespace Solitaire::GameUtils
