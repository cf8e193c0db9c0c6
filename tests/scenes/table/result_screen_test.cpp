/*
 * Plays short matches against scripted service replies, gives them up, and checks what the result
 * screen shows, what is posted and what is left for the lobby. EndWith carries most tests: it sets
 * the replies, starts a made-up match, makes one move and gives up. The parameterised cases vary
 * mode and scores; the others look at the posts, the balance and the lobby's flags.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "cardgame/congratulation_manager.h"
#include "engine/ui/text.h"
#include "support/service/easy_deal.h"
#include "table_fixture.h"

namespace Solitaire::Testing {
namespace {

using GameScripts::GameMode;
using GameScripts::MatchPlayer;
using ::testing::ElementsAre;

class ResultScreen : public TableFixture {
protected:
    /// Gives up after one move, and has the service answer with these scores.
    void EndWith(GameMode mode, int mine, int theirs, int stillPlaying = 0) {
        // Doubled braces come out as single ones and each `{}` takes a number: 384, 297 and 0 give
        // `"player_score":384`, `"opponent_score":297`, `"opponent_playing":0`.
        const std::string reply = fmt::format(
            R"({{"player_name":"Marlow","player_score":{},"opponent_name":"Juniper","opponent_score":{},"opponent_playing":{}}})",
            mine, theirs, stillPlaying);
        // Both paths get the same reply, so a test need not know which one its mode asks;
        // BeatTheScore uses the tournament's.
        game.Service().Replace("game/result", reply);
        game.Service().Replace("vqtournament/game/result", reply);
        StartMadeUpMatch(mode, kEasyDeal);
        PlayEasyDeal(1);
        GiveUp();
        game.Wait(1.5f);
    }
};

// One row of the table below: the mode and the reply that go into EndWith, then what the screen
// has to show for them.
struct Outcome {
    const char* name;
    GameMode mode;
    int mine, theirs, stillPlaying;
    /// Null for any of the headlines of a loss.
    const char* headline;
    /// Empty when the opponent is not shown.
    std::string opponentScore;
    // The one offer that can be tapped, or empty when neither can.
    std::string offer;
};

class Outcomes : public ResultScreen, public ::testing::WithParamInterface<Outcome> {};

TEST_P(Outcomes, ShowTheirHeadlineOpponentAndOffer) {
    const Outcome& outcome = GetParam();
    EndWith(outcome.mode, outcome.mine, outcome.theirs, outcome.stillPlaying);

    const auto& screen = *Manager()._congratManagerComponent;
    // A loss may show any entry of the screen's own loseArray, so one match among them is enough;
    // a fixed headline makes a list of one.
    const std::vector<std::string> headlines =
        outcome.headline ? std::vector<std::string>{outcome.headline} : screen.loseArray;
    EXPECT_THAT(game.Texts(), ::testing::Contains(::testing::AnyOfArray(headlines)));
    EXPECT_EQ(bool(game.Shows("Juniper")), !outcome.opponentScore.empty());
    EXPECT_TRUE(game.Shows(outcome.opponentScore));
    EXPECT_EQ(bool(game.Shows("will be known later")), outcome.stillPlaying == 1);
    EXPECT_FALSE(game.Shows("awaited"));
    for (const char* offer : {"result-add-friend", "result-rematch"}) {
        // The offer in the row is a std::string, so this compares text and not pointers. An empty
        // one equals neither name, which requires both controls to be out of reach.
        EXPECT_EQ(bool(game.CanTap(offer)), offer == outcome.offer) << offer;
    }
}

// Headlines are compared whole, so the two dots here and the leading space and curly apostrophe of
// kDraw all count.
constexpr const char* kWon = "Congratulations.. You won the match";
constexpr const char* kDraw = " It’s a draw! Your money will be refunded...";

// The score to beat is 200, whatever the reply says of an opponent.
const Outcome kOutcomes[] = {
    {"FreeWin", GameMode::FreeGame, 384, 297, 0, kWon, "297", "result-add-friend"},
    {"PaidLoss", GameMode::RandomPersonPaid, 296, 297, 0, nullptr, "297", "result-add-friend"},
    {"ChallengeDraw", GameMode::ChallengeFriendPaid, 297, 297, 0, kDraw, "297", "result-rematch"},
    {"StillPlaying", GameMode::Tournament, 384, 297, 1, "Opponent still Playing", "", ""},
    {"ScoreBeaten", GameMode::BeatTheScore, 201, 297, 0, kWon, "200", ""},
    {"ScoreEqualled", GameMode::BeatTheScore, 200, 297, 0, kDraw, "200", ""},
    {"ScoreMissed", GameMode::BeatTheScore, 199, 0, 0, nullptr, "200", ""},
};

// GoogleTest needs these names to be unique and free of spaces and punctuation, which binds the
// first column of kOutcomes.
INSTANTIATE_TEST_SUITE_P(, Outcomes, ::testing::ValuesIn(kOutcomes), [](const auto& test) { return test.param.name; });

TEST_F(ResultScreen, BeatTheScorePostsTheTournamentRecordsWithTheAccountsStars) {
    // The stars are set both in the service's reply and on the player, so a refresh of the account
    // in between leaves 14 in place.
    game.Service().Replace("account/financials", R"({"coins":0,"stars":14})");
    MatchPlayer::Instance()->Stars = 14;
    EndWith(GameMode::BeatTheScore, 10, 0);

    // ElementsAre with one element also demands that the single move led to a single post. Both
    // ids are those that StartMadeUpMatch sets.
    EXPECT_THAT(
        Posts("vqtournament/game/score"),
        ElementsAre(R"({"tournament_id":"today","game_id":"made-up","score":10,"move":"1Aa0","game_time":60})"));
    EXPECT_THAT(Posts("vqtournament/game/result"), ElementsAre(R"({"game_id":"made-up","stars":14})"));
}

TEST_F(ResultScreen, ShowsTheBalanceAfterThePrize) {
    StartFreeMatch();
    // Replaced once the match is under way, so the new balance can reach the screen only by a
    // request made after this. Coins are hundredths: 2540 reads "25.40".
    game.Service().Replace("account/financials", R"({"coins":2540})");
    GiveUp();
    game.Wait(1.5f);
    EXPECT_EQ(Manager()._congratManagerComponent->playerCoins->GetText(), "25.40");
}

TEST_F(ResultScreen, HandsARematchOrAFriendRequestOverToTheLobby) {
    const MatchPlayer& player = *MatchPlayer::Instance();
    EndWith(GameMode::ChallengeFriendPaid, 1, 2);
    game.Tap("result-rematch");
    EXPECT_TRUE(game.WaitUntil([&] { return player.isRematching; }));
    // The second EndWith sets off from the lobby, so there is no point in going on without it.
    ASSERT_TRUE(game.WaitForScene(kLobby));
    game.Wait(1);

    EndWith(GameMode::FreeGame, 1, 2);
    game.Tap("result-add-friend");
    EXPECT_TRUE(game.WaitUntil([&] { return player.isSendingFriendRequest; }));
    EXPECT_EQ(player._opponentName, "Juniper");
}

}  // namespace
}  // namespace Solitaire::Testing
