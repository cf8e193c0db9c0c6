/*
 * Turns reported events into figures of one loaded record, writes that record to the settings
 * after a change and refreshes the texts. `_record` and `_recordKey` serve both play and display:
 * choosing a rule loads its record for show, while an update goes through `PlayedRecord()`, which
 * first brings back the record of the rule being played. The handlers have to be subscribed before
 * an event is raised, hence the order in `OnCreate()`.
 */
#include "cardgame/statistics_controller.h"

#include <algorithm>
#include <limits>

#include "cardgame/variants/klondike_card_logic.h"
#include "cardgame/variants/spider_card_logic.h"
#include "engine/host/clock.h"
#include "engine/host/device.h"
#include "engine/host/settings_store.h"
#include "engine/log.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

using namespace Kestrune;
using namespace Kestrune::Controller;

namespace {

// Stored figures are found by these names. Under a changed name a record would count as missing
// and begin at zero.
constexpr std::string_view _statisticOneRulePrefs = "STATISTICS_ONE_DECK_RULE";
constexpr std::string_view _statisticThreeRulePrefs = "STATISTICS_THREE_DECK_RULE";
constexpr std::string_view _statisticSpiderPrefs = "STATISTICS_SPIDER";
constexpr std::string_view _statisticFreecellPrefs = "STATISTICS_FREECELL";

constexpr std::chrono::seconds kTimeStep{1};
/// In place of a figure that no win has set yet.
constexpr const char* kNoFigure = "–";

}  // namespace

void StatisticsController::OnCreate() {
    Instance = this;
    SubscribeEvents();
    GetStat();
}

void StatisticsController::OnFirstFrame() {
    AverageTime();
    AverageScore();
}

void StatisticsController::SubscribeEvents() {
    using Self = StatisticsController;
    SaveStat.Subscribe(Bind(this, &Self::SaveStatisticInPrefs));
    GetStat.Subscribe(Bind(this, &Self::GetStatisticFromPrefs));
    // Read once, at creation, so `CountsGames` has to be set before then for these handlers to
    // follow it.
    if (CountsGames) {
        IncreaseGamesTime.Subscribe(Bind(this, &Self::IncreasePlayedGamesTime));
        PlayedGames.Subscribe(Bind(this, &Self::IncreasePlayedGamesAmount));
        PlayedGamesTime.Subscribe(Bind(this, &Self::AddTimedGame));
        IncreaseScore.Subscribe(Bind(this, &Self::IncreaseScoreAmount));
        IncreaseWonGames.Subscribe(Bind(this, &Self::IncreaseWonGamesAmount));
        AverageTime.Subscribe(Bind(this, &Self::GetAverageGameTime));
        BestTime.Subscribe(Bind(this, &Self::SetBestWinTime));
        AverageScore.Subscribe(Bind(this, &Self::GetAverageScore));
        BestMoves.Subscribe(Bind(this, &Self::SetBestWinMoves));
        Moves.Subscribe(Bind(this, &Self::IncreaseMovesAmount));
    }

    // Testing one toggle stands for both, so a table must have the two together or neither.
    if (!_oneDrawRuleToggle) return;
    const auto showRule = [this](DeckRule rule, bool on) {
        // The toggle that goes off is ignored; the one that goes on picks the rule.
        if (on) ChangeStatisticType(rule);
    };
    _oneDrawRuleToggle->onValueChanged.Subscribe(Bind(this, showRule, DeckRule::ONE_RULE));
    _threeDrawRuleToggle->onValueChanged.Subscribe(Bind(this, showRule, DeckRule::THREE_RULE));
}

void StatisticsController::UnsubscribeEvents() {
    // Two loops, since events with and without an argument are different types and cannot share
    // one list. A new event has to be added here as well.
    for (auto* event : {&SaveStat, &GetStat, &PlayedGames, &IncreaseWonGames, &AverageTime, &AverageScore, &Moves}) {
        event->Unsubscribe(*this);
    }
    for (auto* event : {&IncreaseGamesTime, &PlayedGamesTime, &IncreaseScore, &BestTime, &BestMoves}) {
        event->Unsubscribe(*this);
    }
}

void StatisticsController::SaveStatisticInPrefs() {
    // Makes sure that the key and the record belong to the rule being played. After a change made
    // through `Add()` they already do, so nothing is reloaded and the change is not lost.
    PlayedRecord();
    SaveByRule(_recordKey);
    Show();
}

void StatisticsController::GetStatisticFromPrefs() {
    GetByRule(KeyFor(CurrentStatisticRule));
}

void StatisticsController::SaveByRule(std::string_view prefsByRule) const {
    Host().settings.SetString(prefsByRule, _record.Format());
}

void StatisticsController::GetByRule(std::string_view prefsByRule) {
    _recordKey = prefsByRule;
    // Cleared before reading, so both a missing and an unreadable record leave zeros. A missing
    // one is stored at once, while unreadable text stays in the settings until the next save
    // replaces it.
    _record = {};
    if (!Host().settings.HasKey(_recordKey)) {
        SaveByRule(_recordKey);
    } else if (const auto stored = StatisticsRecord::Parse(Host().settings.GetString(_recordKey))) {
        _record = *stored;
    } else {
        Log::Warning("The statistics under {} are unreadable and start again from zero", _recordKey);
    }
    Show();
}

void StatisticsController::ChangeStatisticType(DeckRule rule) {
    if (rule == CurrentStatisticRule) return;
    CurrentStatisticRule = rule;
    GetStatisticFromPrefs();
}

void StatisticsController::InitRuleToggle(DeckRule rule) {
    if (!_oneDrawRuleToggle) return;
    _oneDrawRuleToggle->SetOn(rule == DeckRule::ONE_RULE);
    _threeDrawRuleToggle->SetOn(rule == DeckRule::THREE_RULE);
}

std::string StatisticsController::GetGameVersion() {
    return Host().device.ApplicationVersion();
}

std::string StatisticsController::ConvertLongToTimeFormat(std::int64_t timeAmount) {
    // Hours are not wrapped into days: 3725 seconds give 01:02:05, and 360000 give 100:00:00.
    return fmt::format("{:02}:{:02}:{:02}", timeAmount / 3600, timeAmount / 60 % 60, timeAmount % 60);
}

void StatisticsController::GameTimer() {
    // Runs at each fixed step, but counts only when more than a second separates it from the last
    // count. A longer gap still adds a single second. `_lastTime` begins at the clock's epoch, so
    // the first step counts.
    const auto now = Host().clock.UtcNow();
    // The wall clock may be set back.
    if (std::chrono::abs(now - _lastTime) <= kTimeStep) return;
    _lastTime = now;
    Add(&StatisticsRecord::_gameTimeAmount, kTimeStep.count());
}

void StatisticsController::AddTimedGame(std::int64_t seconds) {
    StatisticsRecord& record = PlayedRecord();
    // The sum of an older record is of games that nobody counted, so the average starts again from this one.
    if (!record._timedGamesAmount) record._timeForAllPlayedGames = 0;
    // The count is changed in place and stored by the save inside `Add()`. For an old record with
    // a sum of 900 and no count, a game of 120 seconds leaves a sum of 120 and a count of 1.
    record._timedGamesAmount = record._timedGamesAmount.value_or(0) + 1;
    Add(&StatisticsRecord::_timeForAllPlayedGames, seconds);
}

void StatisticsController::GetAverageGameTime() {
    Average(&StatisticsRecord::_averageGameTime, &StatisticsRecord::_timeForAllPlayedGames,
            PlayedRecord()._timedGamesAmount.value_or(0));
}

void StatisticsController::GetAverageScore() {
    Average(&StatisticsRecord::_averageScoreAmount, &StatisticsRecord::_allScoreAmount, PlayedRecord()._wonGamesAmount);
}

void StatisticsController::Add(Figure figure, std::int64_t amount) {
    std::int64_t& total = PlayedRecord().*figure;
    // Stops at the largest value instead of overflowing. Amounts must not be negative: a total
    // below zero would make `Parse()` refuse the whole stored record.
    total += std::min(amount, std::numeric_limits<std::int64_t>::max() - total);
    SaveStatisticInPrefs();
}

void StatisticsController::KeepLowest(Figure figure, std::int64_t value) {
    std::int64_t& best = PlayedRecord().*figure;
    // Here 0 means no best yet, so the first value is taken whatever it is. After 180, a 200 is
    // ignored and a 150 replaces it; a tie saves nothing.
    if (best != 0 && best <= value) return;
    best = value;
    SaveStatisticInPrefs();
}

void StatisticsController::Average(Figure average, Figure sum, std::int64_t count) {
    StatisticsRecord& record = PlayedRecord();
    // With nothing to divide by, the stored average stays as it was. Otherwise it is rounded down.
    if (count < 1) return;
    record.*average = record.*sum / count;
    SaveStatisticInPrefs();
}

// The reference is to the shared `_record`, so its contents change whenever another key is loaded.
StatisticsRecord& StatisticsController::PlayedRecord() {
    if (const std::string_view key = PlayedKey(); key != _recordKey) GetByRule(key);
    return _record;
}

std::string_view StatisticsController::KeyFor(DeckRule rule) const {
    if (dynamic_cast<KlondikeCardLogic*>(_cardLogicComponent.Get())) {
        return rule == DeckRule::THREE_RULE ? _statisticThreeRulePrefs : _statisticOneRulePrefs;
    }
    // Whatever is neither Klondike nor Spider falls to the FreeCell record. The rule matters to
    // Klondike alone.
    return dynamic_cast<SpiderCardLogic*>(_cardLogicComponent.Get()) ? _statisticSpiderPrefs : _statisticFreecellPrefs;
}

std::string_view StatisticsController::PlayedKey() const {
    const auto* klondike = dynamic_cast<KlondikeCardLogic*>(_cardLogicComponent.Get());
    return KeyFor(klondike ? klondike->CurrentRule : DeckRule::ONE_RULE);
}

void StatisticsController::Show() const {
    // The loaded record may be that of the rule being played while the other is on show; the texts
    // then keep their figures.
    if (_recordKey != KeyFor(CurrentStatisticRule)) return;
    GameTimeAmountText->SetText(ConvertLongToTimeFormat(_record._gameTimeAmount));
    // Averages are shown from their sums, which every game brings up to date, whichever rule was on show then.
    const std::int64_t timedGames = _record._timedGamesAmount.value_or(0);
    AverageGameTimeText->SetText(timedGames ? ConvertLongToTimeFormat(_record._timeForAllPlayedGames / timedGames)
                                            : kNoFigure);
    // A best of 0 is none.
    BestGameTimeText->SetText(_record._bestGameTime ? ConvertLongToTimeFormat(_record._bestGameTime) : kNoFigure);
    BestGameMovesText->SetText(_record._bestGameMoves ? std::to_string(_record._bestGameMoves) : kNoFigure);
    PlayedGamesAmountText->SetText(std::to_string(_record._playedGamesAmount));
    WonGamesAmountText->SetText(std::to_string(_record._wonGamesAmount));
    MovesAmountText->SetText(std::to_string(_record._movesAmount));
    // Divides by games won, not played: 1500 points over 4 wins show as 375.
    AverageScoreAmountText->SetText(
        _record._wonGamesAmount ? std::to_string(_record._allScoreAmount / _record._wonGamesAmount) : kNoFigure);
    GameVersionText->SetText("GAME VERSION V." + GetGameVersion());
}
