#include "service/login_script.h"

#include "engine/engine.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "service/log_text.h"
#include "service/match_player.h"
#include "service/velquin_connect.h"

namespace Solitaire::GameScripts {
namespace {

VelquinConnect& VQConnect() {
    return *Ref<VelquinConnect>(VelquinConnect::Instance());
}

constexpr char kNotReached[] = "The service could not be reached. Please try again.";
constexpr char kAnsweredWithError[] = "The service answered with an error. Please try again.";

}  // namespace

LoginScript* LoginScript::Find() {
    for (LoginScript* panel : FindAll<LoginScript>()) {
        if (panel->Object().Name() == kObjectName) return panel;
    }
    return nullptr;
}

void LoginScript::OnCreate() {
    passwordInput->masked = true;
    GetUsername();
    ShowLoginState();
    VQConnect().OnMembershipChanged.Subscribe(Bind(this, [this](bool) { ShowLoginState(); }));
    VQConnect().OnAccountChanged.Subscribe(Bind(this, &LoginScript::ShowLoginState));
    VQConnect().OnLoggedOut.Subscribe(Bind(this, &LoginScript::ForgetLogin));
}

void LoginScript::GetUsername() {
    const MatchPlayer* player = MatchPlayer::Instance();
    const std::string login = player ? player->GetUserLogin() : "";
    if (login.empty()) return;
    Log::Info("GetUserLogin:  username: {}", ForLog(login));
    emailInput->Suggest(login);
}

void LoginScript::Click() {
    if (_call.IsPending()) return;
    ShowResponse("");
    _call = VQConnect()
                .StartAuthentication(emailInput->GetText(), passwordInput->GetText())
                .OnFailure(Bind(this, &LoginScript::SayLinkFailed));
}

void LoginScript::OnClickLogout() {
    if (_call.IsPending()) return;
    ShowResponse("");
    _call = VQConnect().StartUnlinkDevice().OnFailure(Bind(this, [this] { logoutFailed(); }));
}

void LoginScript::LoginLogoutClick() {
    if (VQConnect().signedIn) {
        OnClickLogout();
    } else {
        VQConnect().ShowLoginScreen();
    }
}

void LoginScript::SetLoggedIn() {
    passwordInput->SetText("");
    loginOutText->SetText("Logout");
    VQConnect().ShowMainScreen();
}

void LoginScript::SetLoggedOut() {
    loginOutText->SetText("Login");
}

void LoginScript::ShowResponse(const std::string& resp) {
    errorText->SetText(resp);
}

void LoginScript::ShowLoginState() {
    loginOutText->SetText(VQConnect().signedIn ? "Logout" : "Login");
}

/// A refusal that the service explained is already in `errorText`.
void LoginScript::SayLinkFailed(CallFailure failure) {
    if (failure == CallFailure::NoReply || failure == CallFailure::NotSent) return ShowResponse(kNotReached);
    if (errorText->GetText().empty()) ShowResponse(kAnsweredWithError);
}

void LoginScript::ForgetLogin() {
    SetLoggedOut();
    emailInput->SetText("");
}

}  // namespace Solitaire::GameScripts
