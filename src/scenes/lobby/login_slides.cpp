/*
 * Builds the login page and the prompt that asks a player to log in or register. `LoginScript` on
 * the page drives the form and also the login button on home, so `AddHomeSlide` must have run
 * before. Both the page and the prompt lead to registration through one action of the navigator.
 */
#include "scenes/lobby/lobby.h"
#include "scenes/lobby/lobby_widgets.h"
#include "scenes/lobby/slides.h"
#include "scenes/widgets/inputs.h"
#include "service/login_script.h"
#include "toolkit/components/rotate_object.h"
#include "toolkit/windows/gui_controller.h"

namespace Solitaire::Scenes {
namespace {

using namespace Theme;
using GameScripts::LoginScript;
using GUI::GuiSlider;

/// Logging out starts on home, where the panel's own error text is out of sight.
void SayStillLoggedIn(const Text& error) {
    constexpr float kSeconds = 2.5f;
    // An error text left empty gets a general reason, so the message never appears without one.
    const std::string reason = error.GetText().empty() ? "The service could not be reached." : error.GetText();
    GameUtils::GuiController::Instance()->ShowMessage("You are still logged in", reason, kSeconds);
}

void AddLoginPage(Lobby& lobby, const Action& openRegistration) {
    const SlideFrame slide = lobby.AddSlide("login");
    // The object is named by the constant that `LoginScript` declares, while the slide is still
    // opened as "login".
    auto& login = slide.Named(std::string(LoginScript::kObjectName)).Add<LoginScript>();
    login.loginOutText = lobby.home.loginLabel;
    // One button on home serves both ways: `LoginLogoutClick` handles its tap whether the player
    // is logged in or not, and the label beside it is given to the script as well.
    lobby.home.loginButton->onClick.Subscribe(Bind(login, &LoginScript::LoginLogoutClick));

    // Shared by the button and the password field, so both ways of submitting run the same code.
    const Action submit = Bind(login, &LoginScript::Click);
    slide.SetPage("Log in",
                  AboveActions(
                      {
                          Emblem("user"),
                          Body("Link this device to your account\nto play for money and with friends.").Height(280),
                          TextField("login-email", "E-mail").As(login.emailInput),
                          PasswordField("login-password", "Password").As(login.passwordInput),
                          Label("", kBody.Colored(kBad).Centered().Lines(2)).Height(200).As(login.errorText),
                          Committing(PrimaryButton("login-submit", "Log in", submit))
                              .As(login.submitLabel)
                              .Child(Spinner(112, kInk).Inactive().As(login.busySpinner)),
                      },
                      {TextButton("login-register", "No account yet? Register", openRegistration)}));

    // Submitting the e-mail moves on to the password, and submitting the password sends the form.
    // Both lines must follow `SetPage`, because building its content is what sets the two input
    // references.
    login.emailInput->onSubmit.Subscribe(Bind(login.passwordInput, &InputField::Focus));
    login.passwordInput->onSubmit.Subscribe(submit);
    // The script writes its error on this page, but a logout begins on home, so a failure is shown
    // again as a message there.
    login.logoutFailed = Bind(login, [&login] { SayStillLoggedIn(*login.errorText); });
}

}  // namespace

void AddLoginSlides(Lobby& lobby) {
    const Action openRegistration = Bind(lobby.navigator, &GuiSlider::OnclickRegister);
    AddLoginPage(lobby, openRegistration);

    // As a gate it lies over home and keeps the Home tab marked, which fits "Not now" leading back
    // there.
    const SlideFrame prompt = lobby.AddGate("loginredirect");
    // Gives the navigator the reference it needs to reach this prompt by itself.
    prompt.As(lobby.navigator.loginRedirectSlide);
    prompt.SetDialog(
        "Log in or register",
        Prompt(Emblem("lock"),
               Body("With an account you can play for money, enter tournaments and challenge your friends."),
               {
                   PrimaryButton("prompt-login", "Log in", OpenSlide("login")),
                   QuietButton("prompt-register", "Register", openRegistration),
                   TextButton("loginredirect-back", "Not now", OpenSlide(GUI::Slides::kHome), kMuted)
                       .With<GUI::CloseButtonController>(),
               }));
}

}  // namespace Solitaire::Scenes
