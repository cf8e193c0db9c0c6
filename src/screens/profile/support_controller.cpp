/*
 * Connects the buttons that are present to the chat page and to a new mail with its subject filled
 * in.
 */
#include "screens/profile/support_controller.h"

#include "engine/host/device.h"
#include "toolkit/extensions/string_extension.h"

namespace Solitaire {
namespace {

/// The body is left for the player to write.
constexpr char kMailSubject[] = "Solitaire support";

}  // namespace

void SupportController::OnFirstFrame() {
    if (chatButton) chatButton->onClick.Subscribe(Bind(this, &SupportController::RedirectToChat));
    if (mailButton) mailButton->onClick.Subscribe(Bind(this, &SupportController::RedirectToMail));
}

void SupportController::RedirectToChat() {
    Host().device.OpenUrl(chatUrl);
}

void SupportController::RedirectToMail() {
    // The subject contains a space, which may not stand in a link as it is, so it is sent
    // percent-encoded, with %20 between the two words.
    Host().device.OpenUrl("mailto:" + supportMail +
                          "?subject=" + GameUtils::StringExtension::PercentEncoded(kMailSubject));
}

}  // namespace Solitaire
