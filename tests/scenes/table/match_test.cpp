/*
 * Plays matches at the table against a test service and checks what reaches it: score posts for
 * scoring moves and for clock penalties, and one result for a match. Matches end by a win, the
 * clock or giving up, and the game is paused, closed, stopped or killed around that moment. A
 * result that was not delivered is kept in the settings and sent at the next start, so some tests
 * start again and count again. Requests pile up in the service, so loops that count them forget
 * them before each new match.
 */
#include "service/records/match.h"

#include <functional>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/ui/layout_group.h"
#include "support/service/easy_deal.h"
#include "table_fixture.h"
#include "toolkit/progress_sliders.h"
#include "toolkit/windows/pop_ups_controller.h"

namespace Solitaire::Testing {
namespace {

using GameScripts::GameMode;
using GameScripts::MatchPlayer;
using Kestrune::Controller::MatchEnding;
using Kestrune::Model::SerializedData::ScoreData;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

class Match : public TableFixture {
protected:
    // Builds the exact text of a post, field order included, as bodies are compared as strings. It
    // reads the current match ID, which is emptied on the return to the lobby, so call it before
    // that.
    static std::string ScorePost(int score, const std::string& move, int time) {
        return fmt::format(R"({{"gameId":"{}","score":{},"move":"{}","gameTime":{}}})",
                           MatchPlayer::Instance()->_matchId, score, move, time);
    }

    // The limit of 70 lies above the 60 on the clock at the start, so that a wait from the first
    // step down to zero fits in.
    void WaitForSecondsLeft(int seconds) {
        game.WaitUntil([seconds] { return Manager().TimeCount() == seconds; }, "the countdown", 70);
    }

    // The three seconds give a second result or a late window time to appear. The card layer must
    // be off and no other window may lie over the result.
    void ExpectOnlyTheResultWindow() {
        game.Wait(3);
        EXPECT_THAT(Posts("game/result"), SizeIs(1));
        EXPECT_TRUE(game.CanTap("result-continue"));
        EXPECT_FALSE(Manager()._cardLayer->IsActive());
        for (const char* hidden : {"End the game?", "Auto-complete", "Klondike rules"})
            EXPECT_FALSE(game.Shows(hidden));
    }
};

TEST_F(Match, IsWonByPointerWithEveryMovePostedAndTheResultShown) {
    // The argument is the opponent's score, which the result window must show beside the player's
    // own.
    StartFreeMatch(297);
    const std::string id = MatchPlayer::Instance()->_matchId;
    // Read before the win, because the result carries the account's total after it: these stars
    // and three more.
    const int accountStars = MatchPlayer::Instance()->Stars;
    PlayEasyDeal();
    ASSERT_TRUE(game.WaitForText("Congratulations.. You won the match"));

    std::vector<std::string> expectedMoves;
    std::vector<int> expectedPoints;
    // Cards go home in order of rank, four suits to a rank: 28 from the columns and then 24 from
    // the stock. Card 5 is the last of the third column and gives 3Bb1, and card 28 gives WAa7. In
    // column index 2 two cards turn up another for 15 points each, and the last earns 10. From
    // card 28 on column passes 6, but it is no longer used as an index.
    for (int card = 0, column = 0, depth = 0; card < 52; ++card) {
        const char source = card < 28 ? "1234567"[column] : 'W';
        expectedMoves.push_back({source, "ABCD"[card % 4], "abcd"[card % 4], "0123456789abc"[card / 4]});
        const bool turnsUpACard = card < 28 && depth++ < column;
        expectedPoints.push_back(turnsUpACard ? 15 : 10);
        if (!turnsUpACard) depth = 0, ++column;
    }
    std::vector<std::string> moves;
    std::vector<int> points;
    int score = 0;
    for (const std::string& body : Posts("game/score")) {
        const ScoreData post = *ReadJson<ScoreData>(body);
        EXPECT_EQ(body, ScorePost(post.score, post.move, post.gameTime));
        // The stored score moves on for clock penalties too, before they are skipped. Otherwise a
        // penalty would be counted against the next move.
        const int change = post.score - std::exchange(score, post.score);
        if (post.move == "Timer Decrease") continue;
        moves.push_back(post.move);
        points.push_back(change);
    }
    EXPECT_EQ(moves, expectedMoves);
    EXPECT_EQ(points, expectedPoints);
    EXPECT_THAT(Posts("game/result"),
                ElementsAre(fmt::format(R"({{"gameId":"{}","stars":{}}})", id, accountStars + 3)));
    // The result shows both scores and 76 steps: 52 cards brought home and 24 draws from the
    // stock. The draws themselves cause no score post.
    EXPECT_THAT(game.Texts(), ::testing::IsSupersetOf({std::to_string(score), std::string("297"), std::string("76")}));
    EXPECT_EQ(game.Settings().GetInt("WinBestScore"), score) << "the last card scores after the win, and counts";

    game.Tap("result-continue");
    ASSERT_TRUE(game.WaitForScene(kLobby));
    EXPECT_EQ(MatchPlayer::Instance()->_matchId, "");
}

TEST_F(Match, CountsDownFromTheFirstStepToOneResult) {
    StartFreeMatch();
    // The clock must not run before the first step, so five idle seconds leave it full.
    game.Wait(5);
    EXPECT_TRUE(game.Shows("01:00"));

    PlayEasyDeal(1);
    WaitForSecondsLeft(0);
    // The clock already reads zero, but the result is still held back at this point.
    game.Wait(0.9f);
    EXPECT_THAT(Posts("game/result"), IsEmpty());
    ExpectOnlyTheResultWindow();

    const auto tick = [](int score, int time) { return ScorePost(score, "Timer Decrease", time); };
    // Every ten seconds cost 2 points. The 10 from the first card are used up with 10 seconds
    // left, and the last penalty is still posted, with the score staying at 0.
    EXPECT_THAT(Posts("game/score"), ElementsAre(ScorePost(10, "1Aa0", 60), tick(8, 50), tick(6, 40), tick(4, 30),
                                                 tick(2, 20), tick(0, 10), tick(0, 0)));
    EXPECT_EQ(Manager().TimeCount(), 0);
}

TEST_F(Match, PauseStopsTheClockAndResumesWithAWholeSecond) {
    StartFreeMatch();
    TapStock();
    WaitForSecondsLeft(59);
    game.Tap("pause");
    // Neither the 20 seconds nor the odd 0.6 may count. The second begins afresh on resuming, so
    // the clock still shows 59 after 0.9 s and 58 after 1.1 s.
    game.Wait(20.6f);
    game.Tap("pause-close");
    game.Wait(0.9f);
    EXPECT_EQ(Manager().TimeCount(), 59);
    game.Wait(0.2f);
    EXPECT_EQ(Manager().TimeCount(), 58);
}

/// Two taps just before the time is up; the second comes so late that its window is still closing then.
struct LateTaps {
    const char* name;
    const char* early;
    // Null when one window, left open, is the whole case.
    const char* late;
    /// Giving up is decided at the tap, however long its window takes to close.
    MatchEnding ending = MatchEnding::TimeUp;
};

class TimeRunsOut : public Match, public ::testing::WithParamInterface<LateTaps> {};

TEST_P(TimeRunsOut, AndTheMatchEndsOnce) {
    StartFreeMatch();
    TapStock();
    WaitForSecondsLeft(2);
    game.Tap(GetParam().early);
    WaitForSecondsLeft(1);
    // Leaves about 0.35 s on the clock for the late tap.
    game.Wait(0.65f);
    if (GetParam().late) game.Tap(GetParam().late);
    // Confirms the starting point: a match given up is over at the tap, while in the other cases
    // it is still running.
    ASSERT_EQ(Manager().IsGameOver(), GetParam().ending == MatchEnding::GivenUp);

    ExpectOnlyTheResultWindow();
    EXPECT_EQ(Manager().Ending(), GetParam().ending);
}

INSTANTIATE_TEST_SUITE_P(, TimeRunsOut,
                         ::testing::Values(LateTaps{"UnderAWindow", "settings", nullptr},
                                           LateTaps{"WhileGivingUp", "exit", "exit-yes", MatchEnding::GivenUp},
                                           LateTaps{"WhileReturningToTheTable", "exit", "exit-no"},
                                           LateTaps{"BetweenTwoWindows", "settings", "rules"}),
                         [](const auto& test) { return test.param.name; });

TEST_F(Match, TheLastCardEitherBeatsTheClockOrIsNeverPlayed) {
    using Kestrune::Controller::MatchEnding;
    // With the 0.2 s of auto-complete, 0.6 ends at 0.8 s and wins with all 76 steps. Starting at
    // 0.85 would end at 1.05 s, after time is up, so the king does not count and 75 steps remain.
    const struct {
        float intoTheLastSecond;
        MatchEnding ending;
        int moves;
    } races[] = {{0.6f, MatchEnding::Won, 76}, {0.85f, MatchEnding::TimeUp, 75}};
    for (const auto& race : races) {
        game.Service().ForgetRequests();
        StartFreeMatch();
        // Leaves out the last move, which is the draw made below at a chosen moment.
        PlayEasyDeal(EasyDealMoves().size() - 1);
        WaitForSecondsLeft(1);
        game.Wait(race.intoTheLastSecond);
        // The last draw starts auto-complete, which takes 0.2 s to bring the last king home.
        TapStock();
        ExpectOnlyTheResultWindow();
        EXPECT_EQ(Manager().Ending(), race.ending);
        EXPECT_EQ(Manager().StepCount(), race.moves);
        // A win stops the clock within its last second, so it keeps reading 1.
        EXPECT_EQ(Manager().TimeCount(), race.ending == MatchEnding::Won ? 1 : 0);
        game.Tap("result-continue");
    }
}

TEST_F(Match, ADoubleTapOnTheBarAnswersNothingInTheWindowThatItOpens) {
    StartFreeMatch();
    for (const auto& [button, answer] : {std::pair(0, "settings-close"), {1, "pause-close"}, {3, "exit-no"}}) {
        // The point is taken once, so the second tap lands on the same spot after the window has
        // begun to open. If it pressed something there, the answer looked for below would be gone.
        const Vec2 point = Manager()._settingsRef->Object().Children()[button]->WorldPosition();
        game.Tap(point);
        game.Tap(point);
        game.Wait(kSettle);
        game.Tap(answer);
        game.Wait(kSettle);
    }
}

TEST_F(Match, BackKeyAsksBeforeEndingAndNeverLosesTheResult) {
    StartFreeMatch();
    // The first press asks the question and the second takes it back, which leaves the exit
    // control within reach again.
    GoBack();
    EXPECT_TRUE(game.CanTap("exit-yes"));
    GoBack();
    EXPECT_TRUE(game.CanTap("exit"));

    GoBack();
    game.Tap("exit-yes");
    // Hammered through the closing window, the result window and the splash.
    while (game.Scene() == kMatchTable && Engine::Current().Time() < 60) game.Press(Key::Back);
    EXPECT_EQ(game.Scene(), kLobby);
    EXPECT_THAT(Posts("game/result"), SizeIs(1));
}

TEST_F(Match, AsksBeforeTheWindowClosesOnItAndEndsItWithItsResultWhenTheCloseGoesAhead) {
    // Three ways to insist after the question has been asked. The last does not ask again.
    const std::pair<const char*, std::function<void()>> goAheads[] = {
        {"confirmed", [this] { game.Tap("exit-yes"); }},
        {"closed again", [this] { game.Driver().RequestClose(); }},
        {"logged out of", [this] { game.Driver().Close(); }},
    };
    for (const auto& [how, goAhead] : goAheads) {
        SCOPED_TRACE(how);
        game.Service().ForgetRequests();
        StartFreeMatch();
        PlayEasyDeal(1);
        game.Driver().RequestClose();
        game.Wait(kSettle);
        // With a match in play the first request must only ask.
        ASSERT_FALSE(Engine::Current().QuitRequested());
        EXPECT_TRUE(game.Shows("End the game?"));
        goAhead();
        EXPECT_TRUE(Engine::Current().QuitRequested());
        EXPECT_THAT(Posts("game/result"), SizeIs(1));
        // The game has been told to quit, so it is dropped and started anew for the next case.
        game.Kill();
        game.Start();
        ASSERT_TRUE(game.WaitForControl("play-free"));
    }
}

TEST_F(Match, PlaysOnWhenTheCloseIsCalledOffAndClosesAtOnceWhenNoMatchIsInPlay) {
    StartFreeMatch();
    game.Tap("pause");
    // The close comes while the pause window is open, and its question must still be answerable.
    game.Driver().RequestClose();
    game.Tap("exit-no");
    game.Wait(kSettle);
    EXPECT_TRUE(game.CanTap("exit"));
    EXPECT_FALSE(game.Shows("End the game?"));

    GiveUp();
    // A close that was called off must not be remembered and carried out when the match ends
    // later.
    EXPECT_FALSE(Engine::Current().QuitRequested()) << "the match was ended, not the game";
    game.Driver().RequestClose();
    EXPECT_TRUE(Engine::Current().QuitRequested());
    EXPECT_THAT(Posts("game/result"), SizeIs(1));
}

TEST_F(Match, IsEndedWithItsResultKeptWhenTheDesktopIsLoggedOutOfMidMatch) {
    for (const bool answered : {true, false}) {
        SCOPED_TRACE(answered);
        game.Service().ForgetRequests();
        StartFreeMatch();
        PlayEasyDeal(1);
        // The connection breaks once, before the service has handled the post. The result must
        // therefore be sent a second time, after the next start.
        if (!answered) game.Service().HangUp("game/result", TestService::When::BeforeServing, 1);
        // An orderly stop in mid-match ends the match and posts its result, unlike Kill, which
        // leaves no time for it.
        game.Stop();
        EXPECT_THAT(Posts("game/result"), SizeIs(1));

        game.Start();
        ASSERT_TRUE(game.WaitForControl("play-free"));
        game.Wait(5);
        EXPECT_THAT(Posts("game/result"), SizeIs(answered ? 1 : 2));
        // The number of posts does not show that one was accepted, so the last answer is checked
        // as well.
        const auto served = game.Service().ServedRequests("game/result");
        ASSERT_FALSE(served.empty());
        EXPECT_EQ(served.back().status, 200);
    }
}

TEST_F(Match, PostsItsResultOnceEvenWhenPausedOrClosedAtTheLastMoment) {
    StartFreeMatch();
    GiveUp();
    // Suspending and resuming right after the end must not post the result again.
    game.Driver().SetPaused(true);
    game.Driver().SetPaused(false);
    ExpectOnlyTheResultWindow();

    game.Tap("result-continue");
    StartFreeMatch();
    GiveUp();
    game.Stop();
    // Two matches, two results: stopping after the second has ended must not add another.
    EXPECT_THAT(Posts("game/result"), SizeIs(2));
}

TEST_F(Match, IsGivenUpAtTheTapEvenIfTheApplicationStopsBeforeTheWindowHasClosed) {
    // The 0.2 s are too short for the window to close, so whatever follows meets a match that is
    // decided but whose window is still on its way out.
    const auto giveUpAndLeaveAtOnce = [this] {
        game.Press(Key::Back);
        game.Tap("exit-yes");
        game.Wait(0.2f);
    };
    StartFreeMatch();
    giveUpAndLeaveAtOnce();
    // Focus goes before the pause and comes back after it. The second of waiting shows that the
    // result does not depend on the window closing.
    game.Driver().SetFocused(false);
    game.Driver().SetPaused(true);
    game.Wait(1);
    EXPECT_THAT(Posts("game/result"), SizeIs(1)) << "posted while suspended";
    game.Driver().SetPaused(false);
    game.Driver().SetFocused(true);
    ExpectOnlyTheResultWindow();
    EXPECT_EQ(Manager().Ending(), MatchEnding::GivenUp);

    game.Tap("result-continue");
    StartFreeMatch();
    giveUpAndLeaveAtOnce();
    game.Stop();
    EXPECT_THAT(Posts("game/result"), SizeIs(2));
}

TEST_F(Match, KeepsItsPostsInOrderWhenTheTokenExpires) {
    StartFreeMatch(20);
    PlayEasyDeal(1);
    game.Service().ExpireTokens();
    // The taps earn 15, 10 and 15: column index 1 turns up a card and is then emptied, and index 2
    // turns up another. After the first 10 the scores are 25, 35 and 50. The 25 appears twice,
    // because its first post carried the expired token.
    for (int column : {1, 1, 2}) {
        game.Tap(Logic().BottomDeckArray[column]->GetTopCard()->Position());
        game.Wait(0.3f);
    }
    GiveUp();
    ASSERT_TRUE(game.WaitForText("You won the match"));

    std::vector<int> scores;
    for (const std::string& body : Posts("game/score")) scores.push_back(ReadJson<ScoreData>(body)->score);
    EXPECT_THAT(scores, ElementsAre(10, 25, 25, 35, 50)) << "the refused post is repeated before the next";
}

TEST_F(Match, KeepsItsResultThroughAKillBeforeThePostAndPostsItOnceAtTheNextStart) {
    // Three moments between the tap and the post, so the result has to be stored from the tap on.
    for (const float beforeTheKill : {0.05f, 0.2f, 0.5f}) {
        SCOPED_TRACE(beforeTheKill);
        game.Service().ForgetRequests();
        StartFreeMatch();
        game.Tap("exit");
        game.Tap("exit-yes");
        game.Wait(beforeTheKill);
        // Built before the kill, while the match and the account's stars can still be read.
        const std::string result = fmt::format(R"({{"gameId":"{}","stars":{}}})", MatchPlayer::Instance()->_matchId,
                                               MatchPlayer::Instance()->Stars);
        game.Kill();
        EXPECT_THAT(Posts("game/result"), IsEmpty());

        game.Start();
        ASSERT_TRUE(game.WaitForControl("play-free"));
        game.Wait(5);
        EXPECT_THAT(Posts("game/result"), ElementsAre(result));
        // A second start shows that the kept result was removed once the service had accepted it.
        game.Restart();
        ASSERT_TRUE(game.WaitForControl("play-free"));
        game.Wait(5);
        EXPECT_THAT(Posts("game/result"), SizeIs(1)) << "the service has it";
    }
}

TEST_F(Match, SendsItsResultAgainUntilTheServiceHasItAndThenShowsIt) {
    using When = TestService::When;
    // Each fault strikes twice, so the third post is the first to succeed. After AfterServing the
    // service has already handled the result, but the game cannot know that and must send it
    // again.
    const std::function<void(TestService&)> faults[] = {
        [](TestService& service) { service.Fail("game/result", 503, 2); },
        [](TestService& service) { service.HangUp("game/result", When::AfterServing, 2); },
        [](TestService& service) { service.HangUp("game/result", When::BeforeServing, 2); },
        // As a network's sign-in page does.
        [](TestService& service) { service.Nonsense("game/result", 2); },
    };
    for (const auto& fault : faults) {
        game.Service().ForgetRequests();
        StartFreeMatch();
        // Set after the match has begun and before it ends, so that the first result already meets
        // it.
        fault(game.Service());
        GiveUp();
        EXPECT_TRUE(game.Shows("The result is awaited"));
        game.Wait(8);
        EXPECT_THAT(Posts("game/result"), SizeIs(3));
        EXPECT_FALSE(game.Shows("The result is awaited"));
        EXPECT_TRUE(game.Shows("100")) << "the opponent's score";

        game.Tap("result-continue");
        ASSERT_TRUE(game.WaitForControl("play-free"));
        // Two minutes in the lobby, in which a retry that was not called off would show up.
        game.Wait(120);
        EXPECT_THAT(Posts("game/result"), SizeIs(3));
        const auto served = game.Service().ServedRequests("game/result");
        ASSERT_FALSE(served.empty());
        EXPECT_EQ(served.back().status, 200);
    }
}

TEST_F(Match, MakesGoodTheScorePostsLostBeforeItsEndBeforeItPostsItsResult) {
    const struct {
        const char* name;
        void (*lose)(TestService&);
        bool killedAfterTheEnd;
    } cases[] = {
        {"hung up", [](TestService& service) { service.HangUp("game/score"); }, false},
        {"unavailable", [](TestService& service) { service.Fail("game/score", 503); }, false},
        {"hung up, and killed after the end", [](TestService& service) { service.HangUp("game/score"); }, true},
    };
    for (const auto& [name, lose, killedAfterTheEnd] : cases) {
        SCOPED_TRACE(name);
        game.Service().ForgetRequests();
        StartFreeMatch();
        lose(game.Service());
        PlayEasyDeal(3);
        // Noted while the match is still on, as the score that the service must end up with.
        const int score = Manager().ScoreCount();
        // The service works again before the match ends, so the lost score can still be sent ahead
        // of the result.
        game.Service().Heal("game/score");
        game.Tap("exit");
        game.Tap("exit-yes");
        if (killedAfterTheEnd) {
            game.Wait(0.2f);
            game.Kill();
            game.Start();
        }
        ASSERT_TRUE(game.WaitForControl(killedAfterTheEnd ? "play-free" : "result-continue"));
        game.Wait(3);

        const auto results = game.Service().ServedRequests("game/result");
        ASSERT_THAT(results, SizeIs(1));
        // Ends as the last score accepted before the result arrived, or -1 if there was none.
        // Posts that failed or came after the result do not count.
        int taken = -1;
        for (const TestService::Served& post : game.Service().ServedRequests("game/score")) {
            if (post.status == 200 && post.arrival < results[0].arrival)
                taken = ReadJson<ScoreData>(post.request.body)->score;
        }
        EXPECT_EQ(taken, score) << "the service's score when the result came";
        // In the killed case the restart has already led to the lobby.
        if (!killedAfterTheEnd) {
            game.Tap("result-continue");
            ASSERT_TRUE(game.WaitForControl("play-free"));
        }
    }
}

TEST_F(Match, SendsAKeptResultOnlyUnderItsOwnAccountsToken) {
    StartFreeMatch();
    game.Tap("exit");
    game.Tap("exit-yes");
    game.Wait(0.1f);
    // Killed before the post, so that the result is left in the settings, where the test can read
    // and change it.
    game.Kill();
    const std::string kept = game.Settings().GetString("vqsolitaire_dueresults");
    ASSERT_NE(kept.find(R"("account":")"), std::string::npos);
    std::string another = kept;
    // The text searched for is 11 characters long, so the prefix goes in right after the opening
    // quote and makes the account a different one.
    another.replace(another.find(R"("account":")") + 11, 0, "another-");
    game.Settings().SetString("vqsolitaire_dueresults", another);

    game.Start();
    ASSERT_TRUE(game.WaitForControl("play-free"));
    // Long enough for retries as well as the first attempt at the start.
    game.Wait(70);
    EXPECT_THAT(Posts("game/result"), IsEmpty());
    EXPECT_EQ(game.Settings().GetString("vqsolitaire_dueresults"), another) << "kept for that account";

    game.Kill();
    // With its own account back in place the same result is sent, and its entry in the settings is
    // removed.
    game.Settings().SetString("vqsolitaire_dueresults", kept);
    game.Start();
    ASSERT_TRUE(game.WaitForControl("play-free"));
    game.Wait(5);
    EXPECT_THAT(Posts("game/result"), SizeIs(1));
    EXPECT_FALSE(game.Settings().HasKey("vqsolitaire_dueresults"));
}

// The begin function sets the fault on the service. A plain function pointer is enough, since the
// lambdas capture nothing.
struct Outage {
    const char* name;
    void (*begin)(TestService&);
};

class BrokenService : public Match, public ::testing::WithParamInterface<Outage> {};

TEST_P(BrokenService, StallsNeitherTheCardsNorTheWayHome) {
    StartFreeMatch();
    game.options.patience = std::chrono::milliseconds(50);
    // Begins after the match has been found, because the search itself needs a working service.
    GetParam().begin(game.Service());
    PlayEasyDeal(3);
    // The first three cards earn 10, 15 and 10, with no help from the service.
    EXPECT_EQ(Manager().ScoreCount(), 35);

    GiveUp();
    game.Wait(3);
    // The player sees the score and can go on to the lobby, although the result has not been
    // confirmed.
    EXPECT_TRUE(game.Shows("The result is awaited"));
    EXPECT_TRUE(game.Shows("35"));
    game.Tap("result-continue");
    EXPECT_TRUE(game.WaitForScene(kLobby));
}

INSTANTIATE_TEST_SUITE_P(
    , BrokenService,
    ::testing::Values(Outage{"Hangs", [](TestService& service) { service.Hang(TestService::kAnyPath); }},
                      Outage{"HangsUp", [](TestService& service) { service.HangUp(TestService::kAnyPath); }},
                      Outage{"SendsNonsense", [](TestService& service) { service.Nonsense(TestService::kAnyPath); }},
                      Outage{"SendsAnEmptyRecord", [](TestService& service) { service.Replace("game/result", "{}"); }}),
    [](const auto& test) { return test.param.name; });

TEST_F(Match, RefusesADealThatIsNotEachCardOnce) {
    const std::string whole = kEasyDeal;
    // Two characters name a card. The card at 100 is replaced by the first one, so the length is
    // right, but one card comes twice and another is missing.
    const std::string twice = whole.substr(0, 100) + whole.substr(0, 2) + whole.substr(102);
    std::string huge;
    for (int copy = 0; copy < 10'000; ++copy) huge += whole;
    // In order: no cards, one too few, an unknown card, one card twice, one too many, half a card
    // over, and 10,000 decks.
    for (const std::string& deal : {std::string(), whole.substr(2), "x0" + whole.substr(2), twice,
                                    whole.substr(0, 2) + whole, whole + "a", huge}) {
        // Shortened, because the largest deal is about a million characters long.
        SCOPED_TRACE(deal.substr(0, 110));
        StartMadeUpMatch(GameMode::FreeGame, deal);
        EXPECT_TRUE(game.Shows("cannot be dealt"));
        EXPECT_FALSE(Logic().IsGameStarted);
        game.Tap("refused-continue");
        ASSERT_TRUE(game.WaitForControl("play-free"));
    }
    // A refused deal was never a match, so it must not leave a result.
    EXPECT_THAT(Posts("game/result"), IsEmpty());
}

TEST_F(Match, LeavesTheOfflineSavedGameAlone) {
    // Losing the focus and giving up are moments at which a table could save. Neither may write
    // over this entry during a match.
    game.Settings().SetString("KlondikeLastGame", "the offline game");
    StartFreeMatch();
    TapStock();
    game.Driver().SetFocused(false);
    game.Driver().SetFocused(true);
    GiveUp();
    EXPECT_EQ(game.Settings().GetString("KlondikeLastGame"), "the offline game");
}

TEST_F(Match, ComesInWithoutTheSearchsLoadingBarOverIt) {
    game.Service().PrepareDeal(kEasyDeal);
    game.Tap("play-free");
    ASSERT_TRUE(game.WaitForScene(kMatchTable));
    // Looks at 90 single frames, about 1.5 s, so that a bar that flashes up briefly is caught too.
    // Bars with no pop-up window above them are allowed.
    for (int frame = 0; frame < 90; ++frame) {
        for (const GameUtils::PSlider* bar : FindAll<GameUtils::PSlider>()) {
            const auto* window = bar->Object().GetInParents<GameUtils::PopUpsController>();
            EXPECT_FALSE(window && bar->Object().IsActiveInScene()) << "at frame " << frame;
        }
        game.Wait(1.f / 60);
    }
}

TEST_F(Match, DrawsOnlyWhenItsClockChangesAndRestsOnceItsEffectsHaveEnded) {
    // The first Draw takes up any change still waiting, so that only those made by the steps are
    // counted. After that Draw adds 1 for a frame that it had to draw and 0 otherwise.
    const auto framesDrawnIn = [](int seconds) {
        int drawn = 0;
        Engine::Current().Draw();
        for (int frame = 0; frame < 60 * seconds; ++frame) {
            Engine::Current().Step(1.f / 60);
            drawn += Engine::Current().Draw();
        }
        return drawn;
    };
    StartFreeMatch(0);
    PlayEasyDeal(1);
    game.Wait(2.5f);
    // Four seconds change the clock four times and cause nothing else to be drawn. The first
    // penalty, ten seconds after the first step, has not come yet.
    EXPECT_EQ(framesDrawnIn(4), 4);

    GiveUp();
    ASSERT_TRUE(game.WaitForText("You won the match"));
    game.Wait(4);
    // The clock is stopped and the effects have ended, so not one frame may be drawn.
    EXPECT_EQ(framesDrawnIn(2), 0);
}

}  // namespace
}  // namespace Solitaire::Testing
