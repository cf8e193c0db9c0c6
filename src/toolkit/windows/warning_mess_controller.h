#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "toolkit/windows/pop_ups_controller.h"

namespace Solitaire::GameUtils {

enum class MessageAnswer { None, Yes, Cancel, No };

/// A window with a caption, a message and up to three answers. Each of its pieces is optional.
class WarningMessController : public PopUpsController {
public:
    void SetMessage(std::string captionText, std::string messageText, bool yesButtonActive, bool cancelButtonActive,
                    bool noButtonActive);

    std::string Caption() const { return caption ? caption->GetText() : ""; }
    void SetCaption(std::string text) { SetTextString(caption, std::move(text)); }
    std::string Message() const { return message ? message->GetText() : ""; }
    void SetMessage(std::string text) { SetTextString(message, std::move(text)); }
    MessageAnswer Answer() const { return _answer; }

    void Yes_Click() { CloseWith(MessageAnswer::Yes); }
    void Cancel_Click() { CloseWith(MessageAnswer::Cancel); }
    void No_Click() { CloseWith(MessageAnswer::No); }

    Ref<Text> caption, message;
    Ref<Button> yesButton, noButton, cancelButton;

private:
    void CloseWith(MessageAnswer answer);

    MessageAnswer _answer = MessageAnswer::None;
};

}  // namespace Solitaire::GameUtils
