#include "screens/profile/support_controller.h"

#include "engine/host/device.h"

namespace Solitaire {

void SupportController::OnFirstFrame() {
    if (chatButton) chatButton->onClick.Subscribe(Bind(this, &SupportController::RedirectToChat));
    if (mailButton) mailButton->onClick.Subscribe(Bind(this, &SupportController::RedirectToMail));
}

void SupportController::RedirectToChat() {
    Host().device.OpenUrl(chatUrl);
}

void SupportController::RedirectToMail() {
    Host().device.OpenUrl("mailto:" + supportMail + "?& subject=subject&body=body");
}

}  // namespace Solitaire
