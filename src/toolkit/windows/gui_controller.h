#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/sole_object.h"
#include "toolkit/windows/warning_mess_controller.h"

namespace Solitaire::GameUtils {

/// The window manager: makes pop-up windows from templates, above the scenes, and destroys them once they have closed.
/// An empty template shows nothing and gives null.
class GuiController : public SoleObject<GuiController> {
public:
    PopUpsController* ShowPopUp(const PopUpTemplate& popUp, WindowCallback closeCallBack = {});
    PopUpsController* ShowPopUp(const PopUpTemplate& popUp, WindowCallback openCallBack, WindowCallback closeCallBack);
    PopUpsController* ShowPopUp(const PopUpTemplate& popUp, SceneObject& parent, WindowCallback openCallBack,
                                WindowCallback closeCallBack);
    PopUpsController* ShowPopUp(const PopUpTemplate& popUp, SceneObject& parent, std::optional<Vec2> position,
                                WindowCallback openCallBack, WindowCallback closeCallBack);
    PopUpsController* ShowPopUpByDescription(std::string_view description);
    /// A placed window that has not been opened. `position` counts for one placed at `Position::CustomPosition`.
    PopUpsController* CreateWindow(const PopUpTemplate& popUp, SceneObject& parent, std::optional<Vec2> position = {});

    /// Takes the place of a template with the same description, so a scene may add its own each time it is built.
    void AddPopUpTemplate(PopUpTemplate popUp);
    const PopUpTemplate* GetPopUpTemplateByDescription(std::string_view description) const;
    PopUpsController* GetPopUpWindowByDescription(std::string_view description) const;
    /// The windows that have finished opening and have not finished closing.
    const std::vector<Ref<PopUpsController>>& GetAllPopUps() const { return _popupsList; }
    bool HasNoPopUp() const;

    /// A button shows only if its callback is given, which runs once the window has closed.
    WarningMessController* CreateMessage(const PopUpTemplate& popUp, std::string caption, std::string message,
                                         Action yesCallBack, Action cancelCallBack, Action noCallBack);
    WarningMessController* ShowMessageWithCloseButton(std::string caption, std::string message, Action cancelCallBack);
    WarningMessController* ShowMessageWithYesCloseButton(std::string caption, std::string message, Action yesCallBack,
                                                         Action cancelCallBack);
    WarningMessController* ShowMessageWithYesNoButton(std::string caption, std::string message, Action yesCallBack,
                                                      Action noCallBack);
    WarningMessController* ShowMessageWithYesNoCloseButton(std::string caption, std::string message, Action yesCallBack,
                                                           Action cancelCallBack, Action noCallBack);
    WarningMessController* ShowMessageWithYesNoCloseButton(const PopUpTemplate& popUp, std::string caption,
                                                           std::string message, Action yesCallBack,
                                                           Action cancelCallBack, Action noCallBack);
    /// A message without buttons. After `showTime` seconds `completeCallBack` runs, and then it closes.
    WarningMessController* ShowMessage(std::string caption, std::string message, float showTime,
                                       Action completeCallBack = {});
    WarningMessController* ShowMessage(const PopUpTemplate& popUp, std::string caption, std::string message,
                                       float showTime, Action completeCallBack = {});

    /// Switches the buttons, toggles and input fields of all its windows.
    void SetControlActivity(bool active);
    bool IsActive() const { return _isActive; }
    /// Offers the back key to the topmost window; false when there is none.
    bool TakeBackKey();

    void PopUpOpenEventHandler(PopUpsController& window);
    void PopUpCloseEventHandler(PopUpsController& window);

    void OnCreate() override;

    std::vector<PopUpTemplate> popUpTemplates;
    /// Its window is a `WarningMessController`.
    PopUpTemplate MessageWindowTemplate;

private:
    std::vector<Ref<PopUpsController>> _popupsList;
    bool _isActive = false;
};

}  // namespace Solitaire::GameUtils
