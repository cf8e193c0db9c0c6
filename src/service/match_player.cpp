#include "service/match_player.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include <fmt/format.h>

#include "engine/host/settings_store.h"
#include "engine/json.h"
#include "service/log_text.h"
#include "service/money.h"
#include "service/records/match.h"
#include "service/velquin_connect.h"
#include "toolkit/loading/scene_loader.h"
#include "toolkit/windows/gui_controller.h"

namespace Solitaire::GameScripts {
namespace {

using namespace Kestrune::Model::SerializedData;
using GameUtils::GuiController;
using GameUtils::SceneLoad::SceneLoader;

constexpr std::string_view kDeviceAuthenticationKey = "vqsolitaire_IsDevAuth";
constexpr std::string_view kSaveCoinsKey = "vqsolitaire_coins";
constexpr std::string_view kSaveFbCoinsKey = "vqsolitaire_coinsfb";
constexpr std::string_view kUserVelquinName = "vqsolitaire_vqusername";
constexpr std::string_view kSaveFullName = "vqsolitaire_fullname";
constexpr std::string_view kKeptFiguresKey = "vqsolitaire_figures";

/// The service's last figures, those that it has given, and the login of the account that they are of.
struct KeptFigures {
    std::string account;
    std::optional<int> coins, qor_coins, total_witdrawn, stars;
    JSON_FIELDS(account, coins, qor_coins, total_witdrawn, stars)
};

constexpr int kLobbyScene = 1;
constexpr int kMatchScene = 2;
constexpr float kApologySeconds = 1.5f;

void LoadScene(int scene) {
    if (SceneLoader* loader = SceneLoader::Instance()) loader->LoadScene(scene);
}

/// Then offers the shop, where the balance was short.
void Apologise(std::string text, bool offerShop = false) {
    GuiController* windows = GuiController::Instance();
    if (!windows) return;
    windows->ShowMessage("Sorry!", std::move(text), kApologySeconds,
                         offerShop ? Bind(windows, &GuiController::ShowPopUpByDescription, "lifeshop") : Action());
}

}  // namespace

void MatchPlayer::OnFirstFrame() {
    LoadCoins();
    if (VelquinConnect* client = VqConnect()) client->GetUsername();
}

VelquinConnect* MatchPlayer::VqConnect() {
    return VelquinConnect::Instance();
}

void MatchPlayer::LoadCoins() {
    InviteLink.clear();
    // Only a member's are shown: a guest's token need not be the one that the figures came with.
    const VelquinConnect* client = VqConnect();
    const std::string login = Host().settings.GetString(kUserVelquinName);
    const auto kept = ReadJson<KeptFigures>(Host().settings.GetString(kKeptFiguresKey));
    ResetFigures();
    if (client && client->isAMember && kept && !login.empty() && kept->account == login) {
        SetAmounts(kept->coins, kept->qor_coins, kept->total_witdrawn, kept->stars);
    }
    AnnounceAmounts();
}

void MatchPlayer::SetCoinsData(std::optional<int> coins, std::optional<int> qorCoins, std::optional<int> totalWithdrawn,
                               std::optional<int> stars) {
    SetAmounts(coins, qorCoins, totalWithdrawn, stars);
    const KeptFigures kept{Host().settings.GetString(kUserVelquinName), Known(Figure::Coins, Coins),
                           Known(Figure::QorCoins, QorCoins), Known(Figure::TotalWithdrawn, TotalWithdrawn),
                           Known(Figure::Stars, Stars)};
    Host().settings.SetString(kKeptFiguresKey, WriteJson(kept));
    AnnounceAmounts();
}

void MatchPlayer::ForgetFigures() {
    ResetFigures();
    AnnounceAmounts();
}

void MatchPlayer::ResetFigures() {
    Coins = defCoinsCount;
    QorCoins = defQorCount;
    TotalWithdrawn = defMoneyWithdrawnCount;
    Stars = defStarsCount;
    _known.reset();
}

void MatchPlayer::SetAmounts(std::optional<int> coins, std::optional<int> qorCoins, std::optional<int> totalWithdrawn,
                             std::optional<int> stars) {
    const auto take = [this](Figure figure, int& field, std::optional<int> given) {
        if (!given) return;
        field = *given;
        _known.set(static_cast<std::size_t>(figure));
    };
    take(Figure::Coins, Coins, coins);
    take(Figure::QorCoins, QorCoins, qorCoins);
    take(Figure::TotalWithdrawn, TotalWithdrawn, totalWithdrawn);
    take(Figure::Stars, Stars, stars);
}

std::optional<int> MatchPlayer::Known(Figure figure, int value) const {
    return Knows(figure) ? std::optional(value) : std::nullopt;
}

void MatchPlayer::AnnounceAmounts() {
    LoadCoinsEvent(Coins, Stars);
    LoadFinancialsEvent(TotalWithdrawn, QorCoins);
}

void MatchPlayer::SetCoinsCount(int count) {
    count = std::max(count, 0);
    if (std::exchange(Coins, count) == count) return;
    if (saveData) Host().settings.SetInt(kSaveCoinsKey, Coins);
    ChangeCoinsEvent(Coins);
}

void MatchPlayer::AddCoins(int count) {
    const std::int64_t sum = std::int64_t{Coins} + count;
    SetCoinsCount(static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max())));
}

std::string MatchPlayer::GetUserCoins() const {
    Log::Info("{}", Coins);
    return Knows(Figure::Coins) ? MoneyText(Coins) : std::string(kUnknownFigure);
}

void MatchPlayer::SetFullName(const std::string& fName) {
    if (!fName.empty() && fName != FullName) {
        FullName = fName;
        if (saveData) Host().settings.SetString(kSaveFullName, FullName);
        ChangeFullNameEvent();
    }
    Log::Info("Full Name :{}", ForLog(FullName));
}

void MatchPlayer::LoadFullName() {
    SetFullName(Host().settings.GetString(kSaveFullName, defFullName));
}

void MatchPlayer::SetDefaultData() {
    SetDefaultCoins();
    Host().settings.SetInt(kSaveFbCoinsKey, 0);
    SetDefaultFullName();
    TopPassedLevel = -1;
}

void MatchPlayer::UserAuthentication(std::string userName, int userCoins) {
    _userName = std::move(userName);
    SetCoinsCount(userCoins);
}

void MatchPlayer::SetUserLogin(const std::string& username) {
    Log::Info("SetUserLogin: {}", ForLog(username));
    Host().settings.SetString(kUserVelquinName, username);
}

std::string MatchPlayer::GetUserLogin() const {
    std::string login = Host().settings.GetString(kUserVelquinName);
    Log::Info("GetUserLogin: {}", ForLog(login));
    return login;
}

void MatchPlayer::SetDeviceAuthentication(const std::string& isAuthenticated) {
    Host().settings.SetString(kDeviceAuthenticationKey, isAuthenticated);
}

void MatchPlayer::SetInviteLink(std::string link, std::string userlink, bool playWithFriends) {
    InviteLink = std::move(link);
    UserLink = std::move(userlink);
    PlayWithFriends = playWithFriends;
}

void MatchPlayer::ClearAccount() {
    for (const std::string_view key : {kUserVelquinName, kSaveFullName, kSaveCoinsKey, kKeptFiguresKey}) {
        Host().settings.DeleteKey(key);
    }
    FullName.clear();
    currentAvatar = {};
    _currentChallenge = {};
    SetInviteLink("", "", false);
    ForgetFigures();
    ChangeFullNameEvent();
}

void MatchPlayer::SetMatchData(std::string game_id, std::string game_name, std::string opponent_name,
                               std::string play_id) {
    _matchId = std::move(game_id);
    _matchName = std::move(game_name);
    _opponentName = std::move(opponent_name);
    _playId = std::move(play_id);
    Log::Info("{}", ForLog(_playId));
    if (!IsSentinel(_matchId)) LoadScene(kMatchScene);
}

void MatchPlayer::SetTournamentMatchData(std::string game_id, std::string game_name, std::string play_id) {
    _matchId = std::move(game_id);
    _matchName = std::move(game_name);
    _playId = std::move(play_id);
    StartCompetition(GameMode::Tournament);
}

void MatchPlayer::SetBeatTheScoreMatchData(std::string tournament_id, std::string game_id, std::string play_id,
                                           std::string opponentName, int opponentScore) {
    _matchId = std::move(game_id);
    _tournamentId = std::move(tournament_id);
    _opponentName = std::move(opponentName);
    _playId = std::move(play_id);
    _opponentScore = opponentScore;
    StartCompetition(GameMode::BeatTheScore);
}

void MatchPlayer::StartCompetition(GameMode mode) {
    if (!IsSentinel(_matchId)) {
        currentMode = mode;
        return LoadScene(kMatchScene);
    }
    if (_matchId == kNoCoins) Apologise("You do not have enough money to play the game.", /*offerShop=*/true);
    if (_matchId == kNoGames) SayNoGamesLeft();
    MatchRefusedEvent(std::string(_matchId));
}

void MatchPlayer::SayNoGamesLeft() {
    Apologise("You have finished the tournament.");
}

void MatchPlayer::SetGameData(int player_score, std::string opponent_name, int opponent_score, int opponent_playing) {
    _playerScore = player_score;
    _opponentName = std::move(opponent_name);
    _opponentScore = opponent_score;
    _opponentPlaying = opponent_playing;
}

void MatchPlayer::ResetMatchData() {
    _matchId.clear();
    _opponentName.clear();
    _playId.clear();
}

void MatchPlayer::SendRematchRequest() {
    isRematching = true;
    LoadScene(kLobbyScene);
}

void MatchPlayer::SendAddFriendRequest() {
    isSendingFriendRequest = true;
    LoadScene(kLobbyScene);
}

}  // namespace Solitaire::GameScripts
