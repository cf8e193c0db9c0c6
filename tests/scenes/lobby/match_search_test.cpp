/*
 * Follows a search for a match from the tap in the lobby to the table, while the service answers,
 * fails, hangs or loses its reply. Four ways to play share the parameterised tests, which compare
 * the balance in the game, the balance at the service and the number of searches sent. Hooks on
 * the service change the opponent's name or hold a reply back. They are set before the tap that
 * sends the search, since that request has to meet them.
 */
#include <atomic>
#include <thread>

#include <fmt/core.h>

#include "lobby_test.h"
#include "service/match_player.h"
#include "service/records/match.h"

namespace Solitaire::Testing {
namespace {

using GameScripts::GameMode;
using GameScripts::MatchPlayer;
using MatchSearch = LobbyTest;

const std::string kFreeSearch = "game/find/free";
const std::string kPaidSearch = "game/find/paid/1";

/// Lets the service find the match, and replaces the opponent that it names.
LocalService::Hook NamingOpponent(std::string names) {
    // The names are captured by value because the hook runs long after this function has returned.
    // Calling serve first creates a real match, so everything but the name stays as the service
    // made it.
    return [names](const auto& /*request*/, const auto& serve) {
        LocalService::Reply reply = serve();
        // The reply must be a readable match, as the result is dereferenced unchecked. The hook
        // therefore belongs on a search path that succeeds.
        auto match = *ReadJson<Kestrune::Model::SerializedData::VqFindGame>(reply.body);
        match.opponent_name = names;
        reply.body = WriteJson(match);
        return reply;
    };
}

// The taps lead from home to the search, and path is the request that they must cause. The entry
// is in cents and is what the balance must lose, 0 for a free match.
struct Way {
    std::string name;
    std::vector<std::string> taps;
    std::string path;
    GameMode mode;
    int entry;
};

void PrintTo(const Way& way, std::ostream* out) {
    *out << way.name;
}

const Way kWays[] = {
    {"Free", {"play-free"}, kFreeSearch, GameMode::FreeGame, 0},
    {"Paid", {"play-paid", "tier-2-play"}, "game/find/paid/2", GameMode::RandomPersonPaid, 500},
    {"Tournament", {"open-tournament", "tournament-play"}, "vqtournament/game/find", GameMode::Tournament, 100},
    {"BeatTheScore",
     {"open-beat-the-score", "beat-the-score-play"},
     "vqtournament/beatthescore/game/find",
     GameMode::BeatTheScore,
     150},
};

// Runs the same checks for each way in kWays. AskForMatch has to begin at home, where the first
// control of each way is found.
struct EveryWayToPlay : LobbyTest, ::testing::WithParamInterface<Way> {
    void AskForMatch() {
        for (const std::string& control : GetParam().taps) Follow({control});
    }
};

INSTANTIATE_TEST_SUITE_P(, EveryWayToPlay, ::testing::ValuesIn(kWays), ::testing::PrintToStringParamName());

TEST_P(EveryWayToPlay, LeadsToTheTableAndBackWithTheBalanceRight) {
    service.PrepareOpponentScore(400);
    StartAsMember();
    AskForMatch();
    ASSERT_TRUE(game.WaitForScene(kMatchScene));
    EXPECT_EQ(MatchPlayer::Instance()->currentMode, GetParam().mode);
    ASSERT_TRUE(LeaveMatch(game));

    const int left = kBalance - GetParam().entry;
    // For tier 2, 1234 less 500 leaves 734 cents, shown as 7.34. The two digits after the point
    // are padded, so that 704 would read 7.04.
    EXPECT_EQ(Sent(GetParam().path), 1u);
    EXPECT_EQ(service.Balance("Isolde"), left);
    EXPECT_TRUE(game.Shows(fmt::format("{}.{:02}", left / 100, left % 100)));
}

TEST_P(EveryWayToPlay, SaysSoWhenItFailsAndCanBeTriedAgain) {
    const std::string& path = GetParam().path;
    // The last fault is valid JSON without a match in it, which must be reported just like a
    // broken reply.
    const std::function<void()> faults[] = {
        [&] { service.Fail(path); },
        [&] { service.Nonsense(path); },
        [&] { service.HangUp(path); },
        [&] { service.Replace(path, "{}"); },
    };
    StartAsMember();
    for (const auto& fault : faults) {
        fault();
        AskForMatch();
        ASSERT_TRUE(game.WaitForText("No match"));
        game.Wait(0.5f);
        // IsStill steps the engine and asks whether it has anything to draw, so an animation left
        // running is caught.
        EXPECT_TRUE(IsStill()) << "the spinner still turns";
        Follow({"search-back"});
        // Healed after the slide is left, so that the next round starts from home with its own
        // fault alone.
        service.Heal();
    }
    AskForMatch();
    EXPECT_TRUE(game.WaitForScene(kMatchScene));
}

TEST_P(EveryWayToPlay, AReplyLostAfterTheEntryWasTakenIsNeitherRepeatedNorCalledAFailureToFind) {
    // The entry is taken after the balance that the search slide fetched has come back, and the reply is then lost.
    const auto balanceFetched = std::make_shared<std::atomic<bool>>(false);
    // The hook holds its own share of the flag, which is atomic because the hook waits for it
    // while the test goes on and sets it.
    service.Intercept(GetParam().path, [balanceFetched](const auto& /*request*/, const auto& serve) {
        // The wait ends after 5000 rounds of at least 1 ms, so a test that stops early does not
        // hold the service for good.
        for (int waited = 0; !*balanceFetched && waited < 5000; ++waited) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Serving takes the entry. Its reply is thrown away and an error page is sent instead.
        serve();
        return LocalService::Reply{.status = 500, .body = "<html>Internal Server Error</html>"};
    });
    StartAsMember();
    // The reply is held until this test sets the flag, so the game must be able to step on without
    // it.
    DoNotWaitForReplies();
    AskForMatch();
    game.Wait(0.5f);
    *balanceFetched = true;
    WaitForRepliesAgain();

    const bool paid = GetParam().entry > 0;
    ASSERT_TRUE(game.WaitForText(paid ? "may have been taken" : "did not give us a match"));
    EXPECT_EQ(game.Shows("game history"), paid);
    game.Wait(1);
    EXPECT_EQ(game.Slide(), "search");
    // The balance fetched earlier still included the entry, so the game has to learn of the charge
    // after the reply was lost.
    EXPECT_EQ(MatchPlayer::Instance()->Coins, kBalance - GetParam().entry);
    EXPECT_EQ(service.Balance("Isolde"), kBalance - GetParam().entry);
    EXPECT_EQ(Sent(GetParam().path), 1u);

    // As the player is told, the history shows the seat, waiting until the service settles it.
    Follow({"search-back", "footer-history"});
    EXPECT_TRUE(game.WaitForText("WAITING"));
}

TEST_P(EveryWayToPlay, ASearchThatCouldNotBeSentSaysThatNothingWasCharged) {
    StartAsMember();
    const std::vector<std::string>& taps = GetParam().taps;
    // Taps all but the last control, so that the slides are open before the service stops. The
    // free way has a single tap, and the loop then does nothing.
    for (std::size_t tap = 0; tap + 1 < taps.size(); ++tap) Follow({taps[tap]});
    // The search cannot reach a stopped service, so here the game can say for certain that nothing
    // was charged.
    service.Stop();
    game.Tap(taps.back());

    const bool paid = GetParam().entry > 0;
    ASSERT_TRUE(game.WaitForText(paid ? "could not be reached, and nothing was charged" : "did not give us a match"));
    EXPECT_FALSE(game.Shows("may have been taken"));
    EXPECT_FALSE(game.Shows("game history"));

    EXPECT_EQ(MatchPlayer::Instance()->Coins, kBalance);
    EXPECT_EQ(service.Balance("Isolde"), kBalance);
}

TEST_F(MatchSearch, RevealsEachNameAndHandsOverTheLast) {
    service.Intercept(kFreeSearch, NamingOpponent("Ada,Bea,Cyd"));
    StartAsGuest();
    game.Tap("play-free");
    // The first look comes before a name is shown. The next ones, at 0.75, 1.25 and 1.75 s, each
    // fall within the time of one name.
    game.Wait(0.25f);
    EXPECT_FALSE(game.Shows("Ada"));
    for (const char* name : {"Ada", "Bea", "Cyd"}) {
        game.Wait(0.5f);
        EXPECT_THAT(game.Texts(), ::testing::Contains(name));
    }
    ASSERT_TRUE(game.WaitForScene(kMatchScene));
    EXPECT_EQ(MatchPlayer::Instance()->_opponentName, "Cyd");
}

TEST_F(MatchSearch, AFreeSearchEndsWithItsSlideAndLeavesNoNameBehind) {
    service.Intercept(kFreeSearch, NamingOpponent("Ada,Ada,Ada,Ada"));
    StartAsGuest();
    game.Tap("play-free");
    ASSERT_TRUE(game.WaitForText("Ada"));
    game.Tap("search-back");
    // Long enough for the abandoned search to have shown its names and opened the table, had it
    // gone on.
    game.Wait(6);
    ASSERT_EQ(game.Slide(), "home");

    // With no name in the reply, an Ada left over from the first search would show up here.
    service.Intercept(kFreeSearch, NamingOpponent(""));
    game.Tap("play-free");
    EXPECT_TRUE(game.WaitForText("We will find the opponent later"));
    ASSERT_TRUE(game.WaitForScene(kMatchScene));
    EXPECT_EQ(MatchPlayer::Instance()->_opponentName, "");
}

TEST_F(MatchSearch, ThousandsOfNamesDoNotKeepThePlayerWaiting) {
    // Splits into 10,000 empty names and Zed. At half a second each, showing them all would take
    // over 80 minutes.
    service.Intercept(kPaidSearch, NamingOpponent(std::string(10'000, ',') + "Zed"));
    StartAsMember();
    Follow({"play-paid", "tier-1-play"});
    ASSERT_TRUE(game.WaitForScene(kMatchScene));
    EXPECT_EQ(MatchPlayer::Instance()->_opponentName, "Zed");
}

TEST_F(MatchSearch, APaidMatchIsChargedOnceAndCannotBeDropped) {
    StartAsMember();
    Follow({"play-paid"});
    // The service has served the search and taken the entry, but its reply stays out until Heal.
    service.Hang(kPaidSearch, TestService::When::AfterServing);
    DoNotWaitForReplies();

    // Both taps land in one frame, before anything on the screen has moved.
    ASSERT_TRUE(game.WaitForControl("tier-1-play"));
    const Vec2 play = *Drive::FindControl("tier-1-play");
    for (int tap = 0; tap < 2; ++tap) {
        // Goes straight to the input without stepping the engine, which is what puts both taps in
        // the same frame.
        Engine::Current().GetInput().PointerDown(play);
        Engine::Current().GetInput().PointerUp(play);
    }
    game.Wait(0.5f);
    EXPECT_EQ(game.Slide(), "search");
    EXPECT_THAT(Drive::ReachableControls(), ::testing::IsEmpty());
    game.Press(Key::Back);
    game.Wait(0.5f);

    WaitForRepliesAgain();
    service.Heal();
    // Presses Back at each check until the lobby is gone. It returns false after a press so that
    // WaitUntil goes on.
    const auto pressingBack = [&] {
        if (game.Scene() != kLobbyScene) return true;
        Engine::Current().GetInput().KeyDown(Key::Back);
        return false;
    };
    ASSERT_TRUE(game.WaitUntil(pressingBack));
    EXPECT_EQ(game.Scene(), kMatchScene);
    EXPECT_EQ(Sent(kPaidSearch), 1u);
    EXPECT_EQ(service.Balance("Isolde"), kBalance - 100);
}

TEST_F(MatchSearch, TooLittleMoneyLeadsToTheDepositSlide) {
    // One cent less than the entry of 100 for tier 1 and for the tournament.
    StartAsMember(99);
    Follow({"play-paid", "tier-1-play"});
    EXPECT_EQ(game.Slide(), "deposit");

    Follow({"deposit-back", "open-tournament", "tournament-play"});
    EXPECT_TRUE(game.Shows("You do not have enough money to play the game."));
    Follow({"lifeshop-deposit"});
    EXPECT_TRUE(game.WaitForSlide("deposit"));

    Follow({"deposit-back", "play-free"});
    EXPECT_TRUE(game.WaitForScene(kMatchScene));
}

TEST_F(MatchSearch, ATournamentThatIsOverOrUsedUpSaysSo) {
    StartAsMember();
    Follow({"open-tournament"});
    // Switched off with the slide already open, so that the slide still offers the game and the
    // search finds out.
    service.SetTournamentRunning(false);
    Follow({"tournament-play"});
    EXPECT_TRUE(game.Shows("No tournament is running"));

    // Every game played: so the service says, and so says the caption DONE, which asks it for no game.
    const auto expectEveryGamePlayed = [this](const char* slide) {
        EXPECT_TRUE(game.Shows("You have finished the tournament."));
        // Time for a wrong move to the deposit slide to show itself.
        game.Wait(2);
        EXPECT_FALSE(game.Shows("Top up your balance"));
        EXPECT_EQ(game.Slide(), slide);
    };
    service.Replace("vqtournament/game/find", R"({"tournamentId": "nogames"})");
    Follow({"search-back", "open-tournament", "tournament-play"});
    expectEveryGamePlayed("search");
    EXPECT_TRUE(game.Shows("You have played all your games."));
    Follow({"search-back"});
    EXPECT_EQ(game.Slide(), "home");

    service.Replace("vqtournament/game/state", R"({"tournamentID": "w", "gamesPlayed": 10, "score": 990})");
    Follow({"open-tournament", "tournament-play"});
    expectEveryGamePlayed("tournament");
    // One search found no tournament and one found no games left. The tap under DONE must add
    // none.
    EXPECT_EQ(Sent("vqtournament/game/find"), 2u);
}

}  // namespace
}  // namespace Solitaire::Testing
