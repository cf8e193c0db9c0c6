/*
 * Runs the chooser of paid tiers in two modes. In the plain mode a row's play button looks for a
 * paid game, and its challenge button passes the gates and opens the friends list with that tier.
 * In challenge mode both handlers report the tier through `OnChallengeFriend` instead. The rows
 * look up the controller among their parents and hand it their `gameType`. The controller begins
 * and ends the mode through `SetChallengeMode`, which keeps the rows' challenge buttons and the
 * listeners in step.
 */
#include "screens/play/play_for_money_controller.h"

#include "screens/play/find_game_controller.h"
#include "screens/shell/gui_slider.h"

namespace Solitaire::GUI::PlayForMoney {

void PlayForMoneyController::OnCreate() {
    _guiSlide = Object().Get<GuiSlide>();
    const auto endModeWhenHidden = [this](bool shown) {
        if (!shown) SetChallengeMode(false, false);
    };
    // The slide and its pop-up report being hidden through separate events, so the mode needs both
    // to end by either way out.
    _guiSlide->OnActiveChanged.Subscribe(Bind(this, endModeWhenHidden));
    _guiSlide->OnPopUpChanged.Subscribe(Bind(this, endModeWhenHidden));
}

void PlayForMoneyController::OnFirstFrame() {
    if (backButton) backButton->onClick.Subscribe(Bind(this, &PlayForMoneyController::OnClick));
}

void PlayForMoneyController::ChallengeFriend(bool fromNotification) {
    GuiSlider& navigator = *GuiSlider::Instance();
    if (fromNotification) {
        navigator.OpenPlayForMoneyPopUp();
    } else {
        ShowSlide();
    }
    // The location check may have put its own slide in the chooser's place already.
    if (navigator.Front() == _guiSlide) SetChallengeMode(true, fromNotification);
}

void PlayForMoneyController::ShowSlide() {
    GuiSlider::Instance()->ShowGuiSlide(_guiSlide);
}

void PlayForMoneyController::SendFindGameRequest(const std::string& gameType) {
    findGameController->FindPaidGame(gameType);
}

void PlayForMoneyController::RedirectToFriends(const std::string& gameType) {
    // The tier is captured by value, since the gates may answer after the caller's string is gone.
    // It is handed over before the friends list opens.
    ApiCall::VqConnect().AfterAllGates(Bind(this, [this, gameType] {
        findPlayerToSendChallenge(gameType);
        showFriends();
    }));
}

void PlayForMoneyController::InvokeChallengeFriend(const std::string& gameType) {
    if (isFromGameResults) GuiSlider::Instance()->ClosePlayForMoneyPopUp();
    SetChallengeMode(false, false);
    // Raised last, so that a listener may begin challenge mode again without this method ending
    // it.
    OnChallengeFriend(gameType);
}

void PlayForMoneyController::OnClick() {
    // The two flags choose the way back, so they are read here and reset only at the end.
    if (!isChallengingFriend) {
        GuiSlider::Instance()->ShowPlayScreen();
    } else if (isFromGameResults) {
        GuiSlider::Instance()->ClosePlayForMoneyPopUp();
    } else {
        showFriends();
    }
    SetChallengeMode(false, false);
}

void PlayForMoneyController::SetChallengeMode(bool challenging, bool fromResults) {
    // Stored before the early return, because the origin can change while the mode stays the same.
    isFromGameResults = fromResults;
    // `std::exchange` stores the new mode and yields the old one. A repeat, such as the hidden
    // event that follows a mode already ended, therefore raises nothing.
    if (std::exchange(isChallengingFriend, challenging) == challenging) return;
    DisableOrEnableAllChallengeButtons(!challenging);
    OnModeChanged(challenging);
}

void PlayForMoneyController::DisableOrEnableAllChallengeButtons(bool status) {
    for (const auto& row : gameTypes) row->DisableChallengeButton(status);
}

void PlayForMoneyController::DisableOrEnableAllPlayButtons(bool status) {
    for (const auto& row : gameTypes) row->DisableOrEnablePlayButton(status);
}

void PlayForMoneyData::OnFirstFrame() {
    controller = Object().GetInParents<PlayForMoneyController>();
    if (buttonPlay) buttonPlay->onClick.Subscribe(Bind(this, &PlayForMoneyData::OnClickPlay));
    if (buttonChallenge) buttonChallenge->onClick.Subscribe(Bind(this, &PlayForMoneyData::OnClickChallenge));
}

void PlayForMoneyData::OnClickPlay() {
    if (!controller) return;
    if (controller->isChallengingFriend) return controller->InvokeChallengeFriend(gameType);
    controller->SendFindGameRequest(gameType);
}

void PlayForMoneyData::OnClickChallenge() {
    if (!controller) return;
    if (controller->isChallengingFriend) return controller->InvokeChallengeFriend(gameType);
    controller->RedirectToFriends(gameType);
}

void PlayForMoneyData::DisableOrEnablePlayButton(bool status) {
    // Acts on the parent, so whatever else sits under it is shown or hidden along with the button.
    if (buttonPlay) buttonPlay->Object().Parent()->SetActive(status);
}

void PlayForMoneyData::DisableChallengeButton(bool status) {
    Log::Info("{}", status ? "True" : "False");
    // True makes the button usable: entering challenge mode passes false, and leaving it passes
    // true.
    if (buttonChallenge) buttonChallenge->SetInteractable(status);
}

}  // namespace Solitaire::GUI::PlayForMoney
