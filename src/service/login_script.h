#pragma once

#include <string>

#include "engine/component.h"
#include "service/service_call.h"

namespace Solitaire {
class InputField;
class Text;
}  // namespace Solitaire

namespace Solitaire::GameUtils {
class RotateObject;
}

namespace Solitaire::GameScripts {

/// The login panel, which links this device to a registered account and unlinks it again. The client finds it on the
/// active object named "LoginScreen".
class LoginScript : public Component {
public:
    static constexpr std::string_view kObjectName = "LoginScreen";

    static LoginScript* Find();

    void OnCreate() override;

    /// Puts the stored login into `emailInput`.
    void GetUsername();
    /// Links the device with what has been typed.
    void Click();
    void OnClickLogout();
    /// Opens the login slide for a guest, and logs a member out.
    void LoginLogoutClick();

    void SetLoggedIn();
    void SetLoggedOut();
    void ShowResponse(const std::string& resp);

    Ref<InputField> emailInput;
    Ref<InputField> passwordInput;
    /// The label of the button bound to `LoginLogoutClick`; it follows the account.
    Ref<Text> loginOutText;
    Ref<Text> errorText;
    /// The label of the button bound to `Click`, and a spinner beside it; they show a link under way.
    Ref<Text> submitLabel;
    Ref<GameUtils::RotateObject> busySpinner;
    /// Runs after any refusal has been put into `errorText`.
    Action logoutFailed;

private:
    void ShowLoginState();
    void OnMembershipChanged(bool member);
    void ForgetLogin();
    void SayLinkFailed(CallFailure failure);
    void ShowBusy(bool busy, std::string_view label = "Log in");

    ServiceCall _call;
    bool _linking = false;
    /// A link went out and its answer was lost, so the next token tells whether it went through.
    bool _linkUnsettled = false;
};

}  // namespace Solitaire::GameScripts
