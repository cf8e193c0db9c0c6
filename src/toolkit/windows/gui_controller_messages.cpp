/*
 * Puts the message windows together. The `Show` methods all lead to `CreateMessage`, with an empty
 * action for each button that they leave out, and it wraps the texts and buttons into a template
 * for `ShowPopUp`. When the window closes, its answer decides which action runs. A message shown
 * for a time has no buttons and relies on `CloseWindow` instead.
 */
#include "toolkit/windows/gui_controller.h"

namespace Solitaire::GameUtils {

WarningMessController* GuiController::CreateMessage(const PopUpTemplate& popUp, std::string caption,
                                                    std::string message, Action yesCallBack, Action cancelCallBack,
                                                    Action noCallBack) {
    // An empty template is refused here, since the wrapper around `build` below would no longer
    // look empty to `CreateWindow`.
    if (!popUp) return nullptr;
    // The texts go in before the panel is placed, since they decide its size.
    Ref<WarningMessController> window;
    // Runs once, inside `ShowPopUp` below. It moves the texts out and holds its captures by
    // reference, so it must not be kept or called again.
    const auto build = [&] {
        Node node = popUp.build().As(window);
        window->SetMessage(std::move(caption), std::move(message), static_cast<bool>(yesCallBack),
                           static_cast<bool>(cancelCallBack), static_cast<bool>(noCallBack));
        return node;
    };
    // The actions are copied, not moved, because `build` runs later and tests them to choose the
    // buttons.
    const auto answer = [yesCallBack, cancelCallBack, noCallBack](PopUpsController& closed) {
        // The cast relies on the template building a `WarningMessController`. An answer other than
        // the three below runs nothing.
        const MessageAnswer given = static_cast<WarningMessController&>(closed).Answer();
        if (given == MessageAnswer::Yes) yesCallBack();
        if (given == MessageAnswer::Cancel) cancelCallBack();
        if (given == MessageAnswer::No) noCallBack();
    };
    // A single callback is taken as the closing one. `build` is called before this returns, which
    // is how `window` gets filled.
    ShowPopUp({build, popUp.description}, Bind(this, answer));
    return window.Get();
}

WarningMessController* GuiController::ShowMessageWithCloseButton(std::string caption, std::string message,
                                                                 Action cancelCallBack) {
    return ShowMessageWithYesNoCloseButton(std::move(caption), std::move(message), {}, std::move(cancelCallBack), {});
}

WarningMessController* GuiController::ShowMessageWithYesCloseButton(std::string caption, std::string message,
                                                                    Action yesCallBack, Action cancelCallBack) {
    return ShowMessageWithYesNoCloseButton(std::move(caption), std::move(message), std::move(yesCallBack),
                                           std::move(cancelCallBack), {});
}

WarningMessController* GuiController::ShowMessageWithYesNoButton(std::string caption, std::string message,
                                                                 Action yesCallBack, Action noCallBack) {
    // Cancel sits between yes and no in this call; all three have one type, so a swap would still
    // compile.
    return ShowMessageWithYesNoCloseButton(std::move(caption), std::move(message), std::move(yesCallBack), {},
                                           std::move(noCallBack));
}

WarningMessController* GuiController::ShowMessageWithYesNoCloseButton(std::string caption, std::string message,
                                                                      Action yesCallBack, Action cancelCallBack,
                                                                      Action noCallBack) {
    // While `MessageWindowTemplate` is empty, nothing is shown and the result is null.
    return CreateMessage(MessageWindowTemplate, std::move(caption), std::move(message), std::move(yesCallBack),
                         std::move(cancelCallBack), std::move(noCallBack));
}

WarningMessController* GuiController::ShowMessageWithYesNoCloseButton(const PopUpTemplate& popUp, std::string caption,
                                                                      std::string message, Action yesCallBack,
                                                                      Action cancelCallBack, Action noCallBack) {
    return CreateMessage(popUp, std::move(caption), std::move(message), std::move(yesCallBack),
                         std::move(cancelCallBack), std::move(noCallBack));
}

WarningMessController* GuiController::ShowMessage(std::string caption, std::string message, float showTime,
                                                  Action completeCallBack) {
    return ShowMessage(MessageWindowTemplate, std::move(caption), std::move(message), showTime,
                       std::move(completeCallBack));
}

WarningMessController* GuiController::ShowMessage(const PopUpTemplate& popUp, std::string caption, std::string message,
                                                  float showTime, Action completeCallBack) {
    WarningMessController* window = CreateMessage(popUp, std::move(caption), std::move(message), {}, {}, {});
    // With no window, `completeCallBack` is not run either, so a caller that waits for it must
    // check for null.
    if (window) window->CloseWindow(showTime, std::move(completeCallBack));
    return window;
}

}  // namespace Solitaire::GameUtils
