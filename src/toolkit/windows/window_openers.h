#pragma once

#include <string>
#include <vector>

#include "toolkit/windows/pop_ups_controller.h"

namespace Solitaire::GameUtils {

/// Opens a pop-up from a button. Like the two below, it does nothing without a window manager.
class ShowGuiPopUp : public Component {
public:
    void ShowPopUp(const PopUpTemplate& popUp) { popUp.CreateWindow(); }
};

/// Opens one of several pop-ups, picked at random.
class ShowRandomGuiPopUp : public Component {
public:
    void ShowRandomPopUp();

    std::vector<PopUpTemplate> popUps;
};

/// A prepared message.
struct ShowSelfClosingMessage : Referable {
    /// With a Yes button alone.
    void ShowMesssage();
    /// Without buttons, for `showTime` seconds. It needs `messageTemplate`, and is otherwise as `ShowMesssage`.
    void ShowSelfClosingMesssage();

    /// When empty, the window manager's is used.
    PopUpTemplate messageTemplate;
    std::string caption = "Succesfull!!!";
    std::string message;
    float showTime = 3;
};

}  // namespace Solitaire::GameUtils
