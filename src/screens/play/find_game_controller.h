#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sprite.h"
#include "screens/shell/api_call.h"
#include "screens/shell/gui_slide.h"
#include "service/records/match.h"

namespace Solitaire {

class Image;
class Text;

namespace GameUtils {
class RotateObject;
}

enum class GameType { None, Free, Paid, Tournament, BeatTheScore };

/// The match search, on the root of its slide: asks for a match, reveals the opponent and hands the match to the player
/// state, which loads the table. A search asked for while the `MatchGuard` is busy is ignored.
class FindGameController : public GUI::ApiCall {
public:
    using VqFindGame = Kestrune::Model::SerializedData::VqFindGame;

    static FindGameController* Instance() { return _instance.Get(); }

    void OnCreate() override;
    void OnFirstFrame() override;

    /// All but the free one must pass the access gates; a search that does shows the slide.
    void FindFreeGame();
    void FindPaidGame(const std::string& gameType);
    void FindTournamentGame();
    void FindBeatTheScoreGame();
    void SendRequest() override;
    void ShowSlide();

    /// The match in the reply to a search, a challenge or an accepted challenge. When there is none the guard is let go
    /// and the player is told: "nocoins" opens the deposit slide, and a reply without a game fails its call.
    std::optional<VqFindGame> ReadMatch(const GUI::ServiceReply& reply);
    /// Plays a match that was found elsewhere.
    void StartGame(const VqFindGame& record);
    /// For a paid request that reached the service and brought back no match: it may have taken the entry all the
    /// same, so the player is sent to the history rather than asked to try again.
    void ShowEntryInDoubt();

    void OnGetFreeOrPaidGame(const GUI::ServiceReply& reply);
    void SetBeatTheScoreData(const GameScripts::VelquinConnect::VqBeatTheScoreGame& game);
    void OnGetDataComplete(const GUI::ServiceReply& reply) override;
    void DisplayData() override {}
    void ChangeUserAvatar(const Sprite& sprite);

    /// Its own slide, from its creation on.
    Ref<GUI::GuiSlide> GuiSlide;
    Ref<GameUtils::RotateObject> searchingAnimation;
    std::string freeGameUrl, paidGameUrl;
    Ref<Image> playerAvatarIcon, opponentAvatarIcon;
    Ref<Text> usernameText, opponentNameText, opponentStatusTextField, headerTextField;
    /// Hidden while a match that has been paid for is on its way, and once any match has been handed over.
    Ref<SceneObject> wayBack;
    VqFindGame vqFindGameData;
    GameType currentCallType = GameType::None;

private:
    void Search();
    GameScripts::ServiceCall Request() const;
    void ShowSearching();
    void OnSearchFailed(bool isFree, GameScripts::CallFailure failure);
    void ShowNoMatch(std::string_view reason);
    void OnSentinel(std::string_view sentinel);
    void OnLeft();
    void ShowPlayer();
    void SetSpinning(bool spinning);
    Routine Reveal(std::vector<std::string> names);
    void HandOver();

    static inline Ref<FindGameController> _instance;

    std::string _newPaidGameUrl;
    std::string _opponentName;
    GameScripts::ServiceCall _search;
    RoutineHandle _reveal;
};

}  // namespace Solitaire
