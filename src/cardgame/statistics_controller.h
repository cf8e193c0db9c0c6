#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "cardgame/enums.h"
#include "cardgame/statistics_record.h"
#include "engine/component.h"

namespace Solitaire {
class Text;
class Toggle;
}  // namespace Solitaire

namespace Kestrune::Controller {
class CardLogic;
}

/// Keeps this device's statistics of the game on the table, and shows them. Klondike has a record for each draw rule:
/// figures always go to that of the rule being played, whichever is on show.
class StatisticsController : public Solitaire::Component {
public:
    using DeckRule = Kestrune::Model::Enum::DeckRule;

    static inline Solitaire::Ref<StatisticsController> Instance;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFixedStep() override {
        if (CountsGames) GameTimer();
    }
    void OnDestroyed() override { UnsubscribeEvents(); }

    void SubscribeEvents();
    void UnsubscribeEvents();

    void SaveStatisticInPrefs();
    void GetStatisticFromPrefs();
    void SaveByRule(std::string_view prefsByRule) const;
    /// A record that is missing or unreadable loads as zeros.
    void GetByRule(std::string_view prefsByRule);
    void ChangeStatisticType(DeckRule rule);
    void InitRuleToggle(DeckRule rule);

    static std::string GetGameVersion();
    static std::string ConvertLongToTimeFormat(std::int64_t timeAmount);

    /// Raised by whoever has something to report. Times are seconds played.
    Solitaire::Event<> SaveStat, GetStat, PlayedGames, IncreaseWonGames, AverageTime, AverageScore, Moves;
    Solitaire::Event<std::int64_t> IncreaseGamesTime, PlayedGamesTime, IncreaseScore, BestTime, BestMoves;

    /// Off at a match, which the service counts: its table only shows the figures of the offline games.
    bool CountsGames = true;
    /// The Klondike rule on show.
    DeckRule CurrentStatisticRule = DeckRule::ONE_RULE;
    Solitaire::Ref<Kestrune::Controller::CardLogic> _cardLogicComponent;
    /// Absent on the other games' tables.
    Solitaire::Ref<Solitaire::Toggle> _oneDrawRuleToggle, _threeDrawRuleToggle;
    Solitaire::Ref<Solitaire::Text> GameTimeAmountText, AverageGameTimeText, BestGameTimeText, BestGameMovesText,
        PlayedGamesAmountText, WonGamesAmountText, MovesAmountText, AverageScoreAmountText, GameVersionText;

private:
    using Figure = std::int64_t StatisticsRecord::*;

    void GameTimer();
    void IncreasePlayedGamesAmount() { Add(&StatisticsRecord::_playedGamesAmount, 1); }
    void IncreaseMovesAmount() { Add(&StatisticsRecord::_movesAmount, 1); }
    void IncreaseWonGamesAmount() { Add(&StatisticsRecord::_wonGamesAmount, 1); }
    void IncreasePlayedGamesTime(std::int64_t value) { Add(&StatisticsRecord::_timeForAllPlayedGames, value); }
    /// Adds the time of a game that has ended, and counts it.
    void AddTimedGame(std::int64_t seconds);
    void IncreaseScoreAmount(std::int64_t value) { Add(&StatisticsRecord::_allScoreAmount, value); }
    void SetBestWinMoves(std::int64_t value) { KeepLowest(&StatisticsRecord::_bestGameMoves, value); }
    void SetBestWinTime(std::int64_t value) { KeepLowest(&StatisticsRecord::_bestGameTime, value); }
    void GetAverageGameTime();
    void GetAverageScore();

    void Add(Figure figure, std::int64_t amount);
    void KeepLowest(Figure figure, std::int64_t value);
    void Average(Figure average, Figure sum, std::int64_t count);
    /// Loads the record of the rule being played, if another was loaded for show.
    StatisticsRecord& PlayedRecord();
    std::string_view KeyFor(DeckRule rule) const;
    std::string_view PlayedKey() const;
    void Show() const;

    StatisticsRecord _record;
    std::string _recordKey;
    std::chrono::system_clock::time_point _lastTime;
};
