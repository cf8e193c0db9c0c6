/*
 * Runs the friends slide and keeps the challenge being built in `CurrentChallenge`. A challenge
 * can start from either end: with the friend known, the tier chooser opens and its event brings
 * the tier; with the tier known, `isChallengingFriend` makes the next tapped friend complete it.
 * Both ways end in `AllFriendsController::ChallengeFriend`. A reply that brings a match opens the
 * search slide and starts the game there, while a failure is reported according to whether the
 * entry may already have been taken.
 */
#include "screens/friends/my_account_service.h"

#include <algorithm>

#include "screens/friends/add_friend_controller.h"
#include "screens/friends/all_friends_controller.h"
#include "screens/friends/friend_lists.h"
#include "screens/friends/friend_requests_controller.h"
#include "screens/play/find_game_controller.h"
#include "screens/play/match_guard.h"
#include "screens/play/play_for_money_controller.h"
#include "screens/shell/gui_slider.h"
#include "screens/shell/member_load.h"
#include "service/match_player.h"
#include "service/money.h"
#include "toolkit/windows/gui_controller.h"

namespace Solitaire::GUI::MyAccount {
namespace {

using GameScripts::MatchPlayer;

constexpr float kFirstLoadDelay = 0.3f;
constexpr float kMessageSeconds = 2;

}  // namespace

void MyAccountService::OnCreate() {
    if (!Instance) Instance = this;
    _guiSlide = Object().Get<GuiSlide>();
    playForMoney->OnChallengeFriend.Subscribe(Bind(this, &MyAccountService::SetChallengeData));
}

void MyAccountService::OnFirstFrame() {
    // Both resets come before the hand-overs, because `SetRematch` writes the opponent into
    // `CurrentChallenge` and a later reset would wipe it.
    ResetTab();
    ResetCurrentChallenge();
    const MatchPlayer& player = *MatchPlayer::Instance();
    if (player.isRematching) {
        SetRematch(player._currentChallenge, false);
    } else if (player.isSendingFriendRequest) {
        SetAddFriend();
    }
    Invoke(kFirstLoadDelay, Bind(this, [this] { LoadForMembers(*this, Bind(this, &MyAccountService::GetFirstData)); }));
}

void MyAccountService::OnEveryFrame() {
    // Leaving the slide gives up the pick. Otherwise a friend tapped on a later visit would be
    // challenged at once with the old tier.
    if (!_guiSlide->GetIsActive()) isChallengingFriend = false;
    pickingPrompt->SetActive(isChallengingFriend);
}

void MyAccountService::GetFirstData() {
    friendRequestsController->SendRequest();
}

void MyAccountService::ShowSlide() {
    GuiSlider::Instance()->ShowGuiSlide(_guiSlide);
}

const GameData* MyAccountService::GetGameAmountData(std::string_view dataGameType) const {
    // The result points into `gameTypes`, so it holds only as long as that vector is not changed.
    const auto tier = std::ranges::find(gameTypes, dataGameType, &GameData::gameType);
    return tier == gameTypes.end() ? nullptr : &*tier;
}

void MyAccountService::SetRematch(const ChallengeFriend& newChallenge, bool fromNotifications) {
    // Only the friend and the name are taken over. The tier is still to be chosen and arrives
    // through `SetChallengeData`.
    CurrentChallenge.friend_id = newChallenge.friend_id;
    CurrentChallenge.name = newChallenge.name;
    playForMoney->ChallengeFriend(fromNotifications);
    // The flag lives in `MatchPlayer`, outside this screen, so it is cleared once used; if it
    // stayed set, the next `OnFirstFrame` would open the chooser again.
    MatchPlayer::Instance()->isRematching = false;
}

void MyAccountService::SetAddFriend() {
    MatchPlayer& player = *MatchPlayer::Instance();
    addFriendController->ShowSlide();
    addFriendController->SetFriendName(player._opponentName);
    player.isSendingFriendRequest = false;
}

void MyAccountService::SetTier(const std::string& gameType) {
    ChangeTab(Tab::Tab1);
    CurrentChallenge.game_type = gameType;
    // This replaces the name that `SetRematch` or `SendChallengeRequest` stored, so the challenge
    // is posted with `gameName`.
    CurrentChallenge.name = MatchPlayer::Instance()->gameName;
}

void MyAccountService::SendChallengeRequest(const ChallengeFriend& newChallenge) {
    CurrentChallenge = newChallenge;
    playForMoney->ChallengeFriend(false);
}

void MyAccountService::SetChallengeData(const std::string& gameType) {
    SetTier(gameType);
    Log::Info("sending data {}", gameType);
    allFriendsController->ChallengeFriend(CurrentChallenge);
}

void MyAccountService::FindPlayerToSendChallenge(const std::string& gameType) {
    friendRequestsController->SendRequest();
    Log::Info("{}", gameType);
    SetTier(gameType);
    // The slide has to be active by the next `OnEveryFrame`, which otherwise clears the flag
    // again.
    isChallengingFriend = true;
    allFriendsController->allFriendsContainer->Object().MarkShown();
    const GameData* tier = GetGameAmountData(gameType);
    pickingEntryText->SetText(tier ? GameScripts::StakeText(tier->entry) : "");
}

void MyAccountService::SendChallengeRequestToApi(const std::string& friendID) {
    // The tier is already in `CurrentChallenge` from `FindPlayerToSendChallenge`; only the friend
    // was missing.
    CurrentChallenge.friend_id = friendID;
    allFriendsController->ChallengeFriend(CurrentChallenge);
    isChallengingFriend = false;
}

void MyAccountService::AwaitPaidGame(const GameScripts::ServiceCall& call, Action inDoubt) {
    MatchGuard::Get().Hold(
        call, Bind(this, [this, inDoubt](GameScripts::CallFailure failure) { ReportNoMatch(failure, inDoubt); }));
}

void MyAccountService::ReportNoMatch(GameScripts::CallFailure failure, const Action& inDoubt) {
    using enum GameScripts::CallFailure;
    // In these two cases the entry may have been taken, so the player is shown the doubt rather
    // than a message that the challenge did not start.
    if (failure == NoReply || failure == Unreadable) {
        FindGameController& search = *FindGameController::Instance();
        search.ShowSlide();
        search.ShowEntryInDoubt();
        return inDoubt();
    }
    const std::string& slide = GuiSlider::Instance()->current->description;
    // The deposit slide is a refused challenge's whole answer.
    if (slide == Slides::kDeposit) return;
    // The chooser has left challenge mode, so trying again there would start a match against a stranger.
    if (slide == Slides::kPlayForMoney) ShowSlide();
    GameUtils::GuiController::Instance()->ShowMessage("Sorry!", "The challenge could not be started.", kMessageSeconds);
}

void MyAccountService::StartPaidGameOf(const ServiceReply& reply) {
    const auto match = FindGameController::Instance()->ReadMatch(reply);
    if (!match) return;
    Log::Info("StartingPaidGame");
    StartPaidGame(currentGameType, *match);
}

void MyAccountService::StartPaidGame(const std::string& /*gameType*/,
                                     const Kestrune::Model::SerializedData::VqFindGame& record) {
    FindGameController& search = *FindGameController::Instance();
    search.ShowSlide();
    search.StartGame(record);
}

void MyAccountService::SetAllFriendsData(const ServiceReply& reply) {
    allFriendsController->SetData(reply);
}

void MyAccountService::SetPostChallengeData(const ServiceReply& reply) {
    allFriendsController->SetPostChallengeData(reply);
}

}  // namespace Solitaire::GUI::MyAccount
