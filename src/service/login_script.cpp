#include "service/login_script.h"

#include "engine/engine.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "service/log_text.h"
#include "service/match_player.h"
#include "service/velquin_connect.h"
#include "toolkit/components/rotate_object.h"

namespace Solitaire::GameScripts {
namespace {

VelquinConnect& VQConnect() {
    return *Ref<VelquinConnect>(VelquinConnect::Instance());
}

constexpr char kNotReached[] = "The service could not be reached. Please try again.";
constexpr char kAnsweredWithError[] = "The service answered with an error. Please try again.";
constexpr char kNoAnswer[] =
    "The service did not answer in time. Your login may have gone through: if so, the game will log you in.";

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
    VQConnect().OnMembershipChanged.Subscribe(Bind(this, &LoginScript::OnMembershipChanged));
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
    if (_call.IsPending()) {
        if (_linking) ShowBusy(true, "Still logging in…");
        return;
    }
    ShowResponse("");
    _linkUnsettled = false;
    _call = VQConnect()
                .StartAuthentication(emailInput->GetText(), passwordInput->GetText())
                .OnFailure(Bind(this, &LoginScript::SayLinkFailed));
    ShowBusy(true, "Logging in…");
}

void LoginScript::OnClickLogout() {
    if (_call.IsPending()) return;
    ShowResponse("");
    _call = VQConnect().StartUnlinkDevice().OnFailure(Bind(this, [this](CallFailure failure) {
        if (failure == CallFailure::NoService) ShowResponse(kNoServiceText);
        logoutFailed();
    }));
}

void LoginScript::LoginLogoutClick() {
    if (VQConnect().signedIn) {
        OnClickLogout();
    } else {
        VQConnect().ShowLoginScreen();
    }
}

void LoginScript::SetLoggedIn() {
    ShowBusy(false);
    _linkUnsettled = false;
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

void LoginScript::OnMembershipChanged(bool member) {
    ShowLoginState();
    if (member && _linkUnsettled) SetLoggedIn();
}

/// A refusal that the service explained is already in `errorText`. The client asks for a new token after a link that
/// went out unanswered, and that token says whether the device is a member's now.
void LoginScript::SayLinkFailed(CallFailure failure) {
    ShowBusy(false);
    if (failure == CallFailure::NoService) return ShowResponse(kNoServiceText);
    if (failure == CallFailure::NotSent) return ShowResponse(kNotReached);
    if (failure == CallFailure::NoReply) {
        _linkUnsettled = true;
        return ShowResponse(kNoAnswer);
    }
    if (errorText->GetText().empty()) ShowResponse(kAnsweredWithError);
}

void LoginScript::ShowBusy(bool busy, std::string_view label) {
    _linking = busy;
    submitLabel->SetText(std::string(label));
    busySpinner->isRotating = busy;
    busySpinner->Object().SetActive(busy);
}

void LoginScript::ForgetLogin() {
    _linkUnsettled = false;
    SetLoggedOut();
    emailInput->SetText("");
}

}  // namespace Solitaire::GameScripts
