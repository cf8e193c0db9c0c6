/*
 * Keeps the step, score and time counts of a match and shows them as labels, stars and a progress
 * bar. A card move starts the clock if it is not running, and from then on a routine ticks once a
 * second unless the game is paused. Ticks lower the time left, take a regular score penalty and
 * end the game at zero. Score changes go through AddScoreValue, so that the label and the stars
 * follow the count.
 */
#include <algorithm>
#include <cstdint>
#include <limits>

#include <fmt/core.h>

#include "cardgame/game_manager.h"
#include "cardgame/public.h"
#include "cardgame/statistics_controller.h"
#include "engine/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "toolkit/progress_sliders.h"

namespace Kestrune::Controller {

namespace {

constexpr int kSecondsPerPenalty = 10;

/// Never below 0. A saved game can bring any number, so the sum must not overflow either.
int BoundedSum(int count, int change) {
    // The sum is taken in 64 bits before it is clamped: 3 and -5 give 0, and the largest int plus
    // 1 stays the largest int.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{count} + change, 0, std::numeric_limits<int>::max()));
}

/// The score at which a star, counted from 0, begins to fill; it is full where the next begins.
int StarStart(std::size_t star) {
    // Four bounds make three stars. StarFill also asks for the bound after its star, so 2 is the
    // last star it can take; at() throws beyond that.
    const std::array starts{0, Public::ONE_STAR_FILL_AMT, Public::TWO_STAR_FILL_AMT, Public::THREE_STAR_FILL_AMT};
    return starts.at(star);
}

float StarFill(std::size_t star, int score) {
    const int start = StarStart(star);
    const int end = StarStart(star + 1);
    // With bounds of 100 and 300, a score of 150 gives 50 / 200 = 0.25. The clamp keeps 80 at 0
    // and 400 at 1.
    return static_cast<float>(std::clamp(score, start, end) - start) / static_cast<float>(end - start);
}

}  // namespace

int GameManager::SecondsPlayed() const {
    // The count runs down, so the time played is the whole match less what is left: with gameTime
    // at 10 and 540 seconds left, 600 - 540 = 60.
    return BoundedSum(gameTime * 60, -std::max(_timeCount, 0));
}

void GameManager::CardMove() {
    if (IsGameOver()) return;
    _stepCount = BoundedSum(_stepCount, 1);
    StatisticsController::Instance->Moves();
    _stepsLabel->SetText(std::to_string(_stepCount));
    if (!_timeRoutine.IsRunning()) StartGameTimer();
}

void GameManager::AddScoreValue(int value) {
    _scoreCount = BoundedSum(_scoreCount, value);
    _scoreLabel->SetText(std::to_string(_scoreCount));
    FillStarPCt();
}

void GameManager::FillStarPCt() {
    if (_scoreCount == 0) return;
    // The comparison is strict, so a score exactly on a bound still belongs to the star that ends
    // there, and StarFill makes that star full.
    std::size_t filling = 0;
    while (filling < starFillObjects.size() && _scoreCount > StarStart(filling + 1)) ++filling;

    if (filling > 0) {
        Image& full = *starFillObjects[filling - 1];
        full.SetFillAmount(1);
        if (auto* animator = full.Object().GetInParents<Animator>()) animator->SetTrigger(_popUpStar);
    }
    if (filling < starFillObjects.size()) starFillObjects[filling]->SetFillAmount(StarFill(filling, _scoreCount));
}

// Sets each star from the score alone and without the pop-up animation, whereas FillStarPCt
// touches at most two of them.
void GameManager::RecomputeStars() {
    for (std::size_t star = 0; star < starFillObjects.size(); ++star) {
        starFillObjects[star]->SetFillAmount(StarFill(star, _scoreCount));
    }
}

int GameManager::GetCompletedStars() const {
    // Comparing with exactly 1 works because StarFill divides two equal numbers for a full star.
    const auto isFull = [](const Ref<Image>& star) { return star->FillAmount() == 1; };
    return static_cast<int>(std::ranges::count_if(starFillObjects, isFull));
}

void GameManager::SetTimeLabel(int seconds) {
    // Whole hours are dropped: 3725 seconds show as 02:05.
    _timeLabel->SetText(fmt::format("{:02}:{:02}", seconds % 3600 / 60, seconds % 60));
}

void GameManager::ShowTime() {
    SetTimeLabel(_timeCount);
    if (!timerProgressBar) return;
    timerProgressBar->SetFillAmount(static_cast<float>(_timeCount) / static_cast<float>(gameTime * 60));
}

void GameManager::StartGameTimer() {
    // Two routines at once would take two seconds off for each one that passes.
    StopGameTimer();
    _timeRoutine = StartRoutine(GameTimer());
}

void GameManager::StopGameTimer() {
    _timeRoutine.Stop();
    _timeRoutine = {};
}

Routine GameManager::GameTimer() {
    while (true) {
        co_await Seconds(1);
        // The routine keeps running through a pause and merely skips its ticks.
        if (!_isPaused) Tick();
    }
}

void GameManager::Tick() {
    _timeCount = BoundedSum(_timeCount, -1);
    // The last tick counts too: at 0 the penalty is taken and posted before the game ends.
    if (_timeCount % kSecondsPerPenalty == 0) {
        AddScoreValue(Public::SCORE_OVER_TEN_SECONDS_DECREASE);
        SendScoreData("Timer Decrease");
    }
    ShowTime();
    if (_timeCount == 0) EndGame();
}

}  // namespace Kestrune::Controller
