/*
 * Drives the lobby's tournament slide and the slide for the score to beat, and reads their texts
 * and the controls that can be tapped. A test swaps the service's reply first and then opens the
 * slide, since opening it brings the new figures in. A reply without usable data leaves what was
 * shown before, so some cases depend on the one ahead of them.
 */
#include <fmt/core.h>

#include "engine/host/clock.h"
#include "lobby_test.h"

namespace Solitaire::Testing {
namespace {

using ::testing::Contains;
using ::testing::IsSupersetOf;

const std::string kMyScoreToBeat = "vqtournament/beatthescore/mine";

struct Competitions : LobbyTest {
    // Call it from home or from this slide: it goes back first, so that the slide is opened anew
    // with the new reply. The other player's score is fixed at 120, so 119 is behind, 120 level
    // and 130 ahead.
    void OpenScoreToBeat(const std::string& date, int ownScore) {
        service.Replace(kMyScoreToBeat, fmt::format(R"({{"player_name": "Wren", "player_score": 120, "score": {},
            "tournament_date": "{}", "entry_fee": 150, "total_prize": 5}})",
                                                    ownScore, date));
        if (game.Slide() != "home") Follow({"beatthescore-back"});
        Follow({"open-beat-the-score"});
    }

    static std::string Today() {
        const auto date = Host().clock.LocalDate();
        // Month, day and year with leading zeros, as the replies write them: 7 March 2031 becomes
        // 03_07_2031.
        return fmt::format("{:02}_{:02}_{}", unsigned(date.month()), unsigned(date.day()), int(date.year()));
    }
};

TEST_F(Competitions, TheTournamentsCaptionFollowsTheWeek) {
    // The order matters: the third reply has no usable ID, so the texts of the second must stay.
    const std::pair<const char*, std::vector<std::string>> replies[] = {
        {R"({"tournamentID": "w", "gamesPlayed": 9, "score": 870})", {"NEXT", "9", "870"}},
        {R"({"tournamentID": "w", "gamesPlayed": 10, "score": 990})", {"DONE", "10", "990"}},
        {R"({"tournamentID": [], "gamesPlayed": 3})", {"DONE", "10", "990"}},
        {R"({"tournamentID": "notstarted", "gamesPlayed": 10})", {"START", "0"}},
    };
    StartAsMember();
    for (const auto& [reply, texts] : replies) {
        service.Replace("vqtournament/game/state", reply);
        Follow({"open-tournament"});
        EXPECT_THAT(game.Texts(), IsSupersetOf(texts)) << reply;
        Follow({"tournament-back"});
    }
}

TEST_F(Competitions, TheTournamentsStandingIsUnknownUntilTheServiceGivesIt) {
    StartAsMember();
    service.Replace("vqtournament/game/state", R"({"tournamentID": "w", "gamesPlayed": 2, "score": 40})");
    Follow({"open-tournament", "tournament-back"});
    service.Fail("vqtournament/game/state", 503);
    game.Restart();
    ASSERT_TRUE(ReachLobby(game));
    Follow({"open-tournament"});
    EXPECT_THAT(game.Texts(), IsSupersetOf({"GAMES PLAYED", "–", "PLAY"}));
    for (const char* untrue : {"START", "Starting enters you", "0"}) EXPECT_FALSE(game.Shows(untrue)) << untrue;

    service.Heal();
    // Heal drops replaced replies along with failures, so the standing has to be set again after
    // it.
    service.Replace("vqtournament/game/state", R"({"tournamentID": "w", "gamesPlayed": 2, "score": 40})");
    Follow({"tournament-back", "open-tournament"});
    EXPECT_THAT(game.Texts(), IsSupersetOf({"2", "40", "NEXT"}));
}

TEST_F(Competitions, TheScoreToBeatShowsAGuestAndThenTheMember) {
    service.SetScoreToBeat(412);
    StartAsGuest();
    EXPECT_TRUE(game.Shows("Today: 412 to beat"));
    EXPECT_EQ(Sent(kMyScoreToBeat), 0u);
    ASSERT_TRUE(LogIn(game, service.RegisterMember("Isolde", kBalance)));
    EXPECT_GT(Sent(kMyScoreToBeat), 0u);

    service.SetScoreToBeat(std::nullopt);
    Follow({"open-beat-the-score"});
    EXPECT_TRUE(game.Shows("No score to beat"));
    EXPECT_FALSE(game.CanTap("beat-the-score-play"));
}

TEST_F(Competitions, TheScoreToBeatIsPlayedOnlyOnItsDay) {
    StartAsMember();
    OpenScoreToBeat("02_28_2020", 119);
    // Amounts come in cents: the entry of 150 shows as 1.50 and the prize of 5 as 0.05.
    EXPECT_THAT(game.Texts(), IsSupersetOf({"Wren", "120", "119", "1.50", "0.05", "02-28-2020", "BEHIND"}));
    EXPECT_FALSE(game.CanTap("beat-the-score-play"));
    OpenScoreToBeat(Today(), 130);
    EXPECT_THAT(game.Texts(), Contains("AHEAD"));
    // Leaves LEVEL on the slide for the loop below. An unreadable date still updates the score to
    // 130 but not the verdict, so LEVEL must remain.
    OpenScoreToBeat(Today(), 120);

    for (const char* badDate : {"02_30_2020", "2_28_2020", "2020_02_28", ""}) {
        OpenScoreToBeat(badDate, 130);
        EXPECT_THAT(game.Texts(), IsSupersetOf({"130", "LEVEL"})) << badDate;
        EXPECT_FALSE(game.Shows("AHEAD"));
        EXPECT_TRUE(game.CanTap("beat-the-score-play"));
    }
    EXPECT_THAT(game.Log(), ::testing::HasSubstr("date is not valid: 02-30-2020"));
}

}  // namespace
}  // namespace Solitaire::Testing
