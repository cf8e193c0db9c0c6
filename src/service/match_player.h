#pragma once

#include <bitset>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sprite.h"
#include "service/records/challenges.h"
#include "toolkit/mono_singleton_generic.h"

namespace Solitaire::GameScripts {

class VelquinConnect;

enum class GameMode { ChallengeFriendPaid, RandomPersonPaid, FreeGame, Tournament, BeatTheScore, None };

/// The account's figures, which the service gives.
enum class Figure { Coins, QorCoins, TotalWithdrawn, Stars };

/// The player's account as last reported, and the match being played. It is kept alive across scenes, and so carries
/// a match from the lobby to the table and the hand-overs back. Money is in cents.
class MatchPlayer : public MonoSingletonGeneric<MatchPlayer> {
public:
    using ChallengeFriend = GUI::MyAccount::DataHandlers::ChallengeFriend;

    void OnFirstFrame() override;

    static VelquinConnect* VqConnect();

    /// Starts from the figures that the service gave a member last time, kept with the account, or else from the
    /// defaults, which are not known to be the account's. The real amounts come from the service.
    void LoadCoins();
    /// The service's figures, which are kept for the account. One that its reply leaves out stays as it was, as
    /// while the service is out.
    void SetCoinsData(std::optional<int> coins, std::optional<int> qorCoins, std::optional<int> totalWithdrawn,
                      std::optional<int> stars);
    /// Whether the figure is the account's, from the service or kept from its last answer. Until then a screen shows
    /// `kUnknownFigure`, not a zero that the service never gave.
    bool Knows(Figure figure) const { return _known.test(static_cast<std::size_t>(figure)); }
    /// For a change of account: the figures are the defaults again, and unknown until the service gives new ones.
    void ForgetFigures();
    /// A local change, never below zero.
    void SetCoinsCount(int count);
    void AddCoins(int count);
    void SetDefaultCoins() { SetCoinsCount(defCoinsCount); }
    /// The balance as every screen writes it, or `kUnknownFigure`.
    std::string GetUserCoins() const;

    /// An empty name changes nothing.
    void SetFullName(const std::string& fName);
    void LoadFullName();
    void SetDefaultFullName() { SetFullName(defFullName); }
    void SetDefaultData();
    void UserAuthentication(std::string userName, int userCoins);
    void SetUserLogin(const std::string& username);
    std::string GetUserLogin() const;
    void SetDeviceAuthentication(const std::string& isAuthenticated);
    void SetInviteLink(std::string link, std::string userlink, bool playWithFriends);
    /// Forgets all that is shown or stored of the account, and raises the balance and name events.
    void ClearAccount();

    /// These three store a found match and load the table, unless the id is one of the service's sentinels. The caller
    /// of the first has set `currentMode`.
    void SetMatchData(std::string game_id, std::string game_name, std::string opponent_name, std::string play_id);
    void SetTournamentMatchData(std::string game_id, std::string game_name, std::string play_id);
    void SetBeatTheScoreMatchData(std::string tournament_id, std::string game_id, std::string play_id,
                                  std::string opponentName, int opponentScore);
    /// What a "nogames" reply says: all the games have been played. Balance plays no part, so no shop is offered.
    static void SayNoGamesLeft();
    void SetGameData(int player_score, std::string opponent_name, int opponent_score, int opponent_playing);
    /// Clears the id, the opponent and the deal; the name, the tournament and the mode stay.
    void ResetMatchData();

    /// These two load the lobby, where the friends hub takes the flag and clears it.
    void SendRematchRequest();
    void SendAddFriendRequest();

    const std::string& GetPlayID() const { return _playId; }
    const std::string& GetFriendId() const { return _friendId; }
    const std::string& GetFriendName() const { return _opponentName; }
    void SetCurrentChallenge(ChallengeFriend challenge) { _currentChallenge = std::move(challenge); }
    const ChallengeFriend& GetCurrentChallenge() const { return _currentChallenge; }
    bool SaveData() const { return saveData; }
    const std::vector<int>& LevelsScoresStore() const { return _levelScores; }
    const std::vector<int>& LevelsStarsStore() const { return _levelsStars; }

    int Coins = 0;
    int QorCoins = 0;
    int TotalWithdrawn = 0;
    int Stars = 0;
    int Life = 0;
    int TopPassedLevel = 0;
    std::string FullName;
    std::string InviteLink;
    std::string UserLink;
    bool PlayWithFriends = false;
    Sprite currentAvatar;

    std::string _matchId;
    std::string _tournamentId;
    std::string _matchName;
    std::string _opponentName;
    /// The deal string.
    std::string _playId;
    int _playerScore = 0;
    int _opponentScore = 0;
    int _opponentPlaying = 0;
    /// The friend challenge being played, kept for a rematch.
    ChallengeFriend _currentChallenge;
    bool isRematching = false;
    bool isSendingFriendRequest = false;
    GameMode currentMode = GameMode::None;

    /// Sent in challenges.
    std::string gameName;
    std::string gameType;
    int defCoinsCount = 0;
    int defStarsCount = 0;
    int defMoneyWithdrawnCount = 0;
    int defQorCount = 0;
    int defLifesCount = 5;
    int maxStarsCount = 3;
    bool starsToCoins = true;
    int defFbCoinsGift = 100;
    std::string defFullName = "Anonymous";
    /// Whether the balance and the full name are written to the settings store when they change.
    bool saveData = false;

    /// The new balance, after a local change.
    Event<int> ChangeCoinsEvent;
    /// The balance and the stars, from the service or as last kept, or the defaults when they become unknown.
    Event<int, int> LoadCoinsEvent;
    /// The total withdrawn and the Qor coins, raised with `LoadCoinsEvent`.
    Event<int, int> LoadFinancialsEvent;
    Event<> ChangeFullNameEvent;
    Event<int> ChangeLifeEvent, ChangeStarsEvent, ChangeScoreEvent, PassLevelEvent;
    Event<> StartInfiniteLifeEvent, EndInfiniteLifeEvent;
    /// A tournament or beat-the-score find brought this sentinel in place of a match, so no table will load.
    Event<std::string_view> MatchRefusedEvent;

private:
    void StartCompetition(GameMode mode);
    /// The defaults, none of them known.
    void ResetFigures();
    /// Those given become known.
    void SetAmounts(std::optional<int> coins, std::optional<int> qorCoins, std::optional<int> totalWithdrawn,
                    std::optional<int> stars);
    /// The figure when it is known.
    std::optional<int> Known(Figure figure, int value) const;
    void AnnounceAmounts();

    std::bitset<4> _known;

    std::string _userName;
    std::string _friendId;
    std::vector<int> _levelScores, _levelsStars;
};

}  // namespace Solitaire::GameScripts
