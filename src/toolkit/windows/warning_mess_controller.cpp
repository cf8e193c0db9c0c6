#include "toolkit/windows/warning_mess_controller.h"

namespace Solitaire::GameUtils {

void WarningMessController::SetMessage(std::string captionText, std::string messageText, bool yesButtonActive,
                                       bool cancelButtonActive, bool noButtonActive) {
    SetCaption(std::move(captionText));
    SetMessage(std::move(messageText));
    if (yesButton) yesButton->Object().SetActive(yesButtonActive);
    if (cancelButton) cancelButton->Object().SetActive(cancelButtonActive);
    if (noButton) noButton->Object().SetActive(noButtonActive);
}

void WarningMessController::CloseWith(MessageAnswer answer) {
    _answer = answer;
    Close();
}

}  // namespace Solitaire::GameUtils
