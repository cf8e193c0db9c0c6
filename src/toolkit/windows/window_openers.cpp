#include "toolkit/windows/window_openers.h"

#include "toolkit/extensions/collection_extension.h"
#include "toolkit/windows/gui_controller.h"

namespace Solitaire::GameUtils {

void ShowRandomGuiPopUp::ShowRandomPopUp() {
    if (!popUps.empty()) CollectionExtension::GetRandomPos(popUps).CreateWindow();
}

void ShowSelfClosingMessage::ShowMesssage() {
    GuiController* manager = GuiController::Instance();
    if (!manager) return;
    manager->CreateMessage(messageTemplate ? messageTemplate : manager->MessageWindowTemplate, caption, message,
                           Unowned([] {}), {}, {});
}

void ShowSelfClosingMessage::ShowSelfClosingMesssage() {
    if (!messageTemplate) return ShowMesssage();
    if (auto* manager = GuiController::Instance()) manager->ShowMessage(messageTemplate, caption, message, showTime);
}

}  // namespace Solitaire::GameUtils
