/*
 * Plays through the game history and the leaderboard with prepared replies, and checks the visible
 * texts, the places of rows and the requests that were sent. Several replies hold for a single
 * request, so the order in which a test sets them decides what each opening or pull receives.
 * Pulling past the end of a list is what asks for more, or for a reload. The row tests also
 * measure texts and buttons on screen, where a smaller y is further down.
 */
#include "account_fixture.h"
#include "drive/screen.h"
#include "engine/engine.h"
#include "engine/ui/text.h"
#include "screens/results/game_history_controller.h"

namespace Solitaire::Testing {
namespace {

using ::testing::ElementsAre;

constexpr char kHistory[] = "game/history";
constexpr char kBoard[] = "vqtournament/game/leaderboard";

class HistoryTest : public AccountFixture {
protected:
    /// The next request gets ten games, against "<letter>0" to "<letter>9".
    void ServePage(char letter) {
        std::vector<std::string> games;
        for (int i = 0; i < 10; ++i) games.push_back(Game(fmt::format("{}{}", letter, i), 2, 1));
        // Status 200, for one request. After that the service's own answer applies, which the
        // paging test expects to be an empty page.
        service.Replace(kHistory, List("game", games), 200, 1);
    }

    // Counts pages and not games: after the first ten games the next request says
    // {"start_record":1}. The doubled braces come out as single ones.
    static std::string Page(int page) { return fmt::format(R"({{"start_record":{}}})", page); }
};

TEST_F(HistoryTest, RowsShowOutcomeStakeScoresAndDetails) {
    // The type decides the stake: "0" is free, "1" to "3" stand for $ 1, $ 5 and $ 10, and
    // "weekly" shows none. Bo is still playing, so his row waits and shows a dash, although the
    // reply has a score of 251 for him.
    service.Replace(kHistory,
                    List("game", {Game("Ann", 384, 297, "1"), Game("Bo", 251, 251, "2", 1), Game("Cy", 188, 402, "0"),
                                  Game("Di", 310, 310, "3"), Game("Ed", 9, 8, "weekly")}));
    StartAsMember();
    Follow({"footer-history"});
    EXPECT_THAT(game.Texts(), ElementsAre("Game history",                                                      //
                                          "WON", "$ 1", "384", ":", "297", "vs", "Ann", "View details",        //
                                          "WAITING", "$ 5", "251", ":", "\u2013", "vs", "Bo", "View details",  //
                                          "LOST", "Free", "188", ":", "402", "vs", "Cy", "View details",       //
                                          "DRAW", "$ 10", "310", ":", "310", "vs", "Di", "View details",       //
                                          "WON", "9", ":", "8", "vs", "Ed", "View details",                    //
                                          "History"));
    // Rows count from zero, so this is Cy's. The same button opens and closes the details.
    Follow({"history-details-2"});
    EXPECT_EQ(Count("2031-05-06"), 1);
    EXPECT_EQ(Count("Hide details"), 1);
    Follow({"history-details-2"});
    EXPECT_EQ(Count("2031-05-06"), 0);
}

TEST_F(HistoryTest, DetailsGrowTheirRowAndPushTheRowsBelowDown) {
    service.Replace(kHistory,
                    List("game", {Game("Ann", 1, 2), Game("Bo", 3, 4), Game("Cy", 188, 402), Game("Di", 5, 6)}));
    StartAsMember();
    Follow({"footer-history"});
    // Rows that a grown one moves are built anew, and settle before they take a tap.
    const auto buttonBelow = [this] {
        EXPECT_TRUE(game.WaitForControl("history-details-3"));
        return Drive::FindControl("history-details-3")->y;
    };
    /// Of the one visible text that reads so; y grows upwards.
    const auto rectOf = [](std::string_view text) {
        std::vector<Rect> rects;
        for (const Text* shown : FindAll<Text>()) {
            if (shown->GetText() == text && shown->Object().IsActiveInScene())
                rects.push_back(shown->Object().WorldRect());
        }
        // Fails the test if the text is missing or shown twice; the empty Rect then spares front()
        // an empty vector.
        EXPECT_EQ(rects.size(), 1u) << text;
        return rects.empty() ? Rect{} : rects.front();
    };
    const float closed = buttonBelow();

    Follow({"history-details-2"});
    EXPECT_LT(buttonBelow(), closed);
    // From top to bottom the open row reads score, date, opponent. Comparing lower with upper
    // edges shows that the date has room of its own and covers neither.
    const Rect score = rectOf("188"), date = rectOf("2031-05-06"), opponent = rectOf("Cy");
    EXPECT_GE(score.min.y, date.max.y);
    EXPECT_GE(date.min.y, opponent.max.y);

    Follow({"history-details-0"});
    EXPECT_EQ(Count("2031-05-06"), 2);
    Follow({"history-details-0", "history-details-2"});
    // Exactly equal: opening and closing must not leave the rows shifted even slightly.
    EXPECT_EQ(buttonBelow(), closed);

    // Rows stay in reach below many open ones.
    std::vector<std::string> games;
    for (int i = 0; i < 40; ++i) games.push_back(Game(fmt::format("g{}", i), 2, 1));
    service.Replace(kHistory, List("game", games), 200, 1);
    // The new games are fetched when the screen is opened again.
    Follow({"history-back", "footer-history"});
    // Goes through the controller because rows far from the view have no button to tap.
    for (int row = 0; row < 40; ++row) GUI::GameHistoryController::Instance->ShowDetails(row, true);
    PullPastEnd();
    // Scrolling gets this far if the list's length counts the added height of all forty open rows;
    // with closed heights it would stop short of the last ones.
    for (const char* last : {"g37", "g38", "g39"}) EXPECT_TRUE(game.Shows(last));
    EXPECT_TRUE(game.CanTap("history-details-39"));
}

TEST_F(HistoryTest, PagesUntilAnEmptyOneRetriesAFailedOneAndStartsAfreshWhenReopened) {
    StartAsMember();
    ServePage('a');
    Follow({"footer-history"});

    // The first pull past the end asks for page 1 and fails, which brings up the retry button.
    service.Fail(kHistory, 500, 1);
    PullPastEnd();
    EXPECT_TRUE(game.CanTap("history-retry"));
    ServePage('b');
    // A drag past the end retries as well as the button does, and asks for page 1 again rather
    // than page 2.
    game.Drag({0, -1000}, {0, 600});
    game.Wait(0.1f);
    EXPECT_TRUE(game.WaitForText("b1"));

    game.Wait(2);
    // The first pull gets an empty page 2, which ends the list. The second must send nothing, so
    // page 2 appears once among the bodies below.
    PullPastEnd();
    PullPastEnd();
    EXPECT_TRUE(game.Shows("b9"));
    EXPECT_TRUE(game.Shows("That is all for now"));

    ServePage('c');
    Follow({"history-back", "footer-history"});
    EXPECT_TRUE(game.Shows("c0"));
    EXPECT_THAT(Bodies(kHistory), ElementsAre(Page(0), Page(1), Page(1), Page(2), Page(0)));
    PullPastEnd();
    // Ten rows are left, numbered 0 to 9, so those of the earlier visit have gone.
    EXPECT_TRUE(game.CanTap("history-details-9"));
    EXPECT_TRUE(game.Shows("c9"));
}

TEST_F(HistoryTest, AGuestNeverSeesTheGamesOfTheMemberWhoLoggedOut) {
    StartAsMember();
    ServePage('a');
    Follow({"footer-history", "footer-settings", "settings-login"});
    // With a good reply new rows would cover up the old ones. A failure brings none, so any that
    // were kept from the member would still be there to see.
    service.Fail(kHistory);
    Follow({"footer-history"});
    EXPECT_EQ(Count("a0"), 0);
}

TEST_F(HistoryTest, TheLeaderboardIsNumberedAndReplacedByEachReload) {
    StartAsMember();
    Follow({"open-tournament", "open-leaderboard"});
    EXPECT_GT(Count("points"), 3);

    service.Replace(kBoard, R"({"player":[{"player_name":"Ann","score":90},{"player_name":"Bo","score":70}]})");
    PullPastEnd();
    // The reload starts again at number 1 instead of adding its rows below the old ones.
    EXPECT_THAT(game.Texts(), ElementsAre("Leaderboard", "1", "Ann", "90", "points", "2", "Bo", "70", "points"));

    service.Replace(kBoard, R"({"player":[]})");
    game.Drag({0, -1000}, {0, 600});
    game.Wait(1);
    // An empty reload leaves the rows standing. The three requests are the opening, the wheel and
    // the drag, so the reload did take place.
    EXPECT_EQ(Count("Ann"), 1);
    EXPECT_EQ(service.Requests(kBoard).size(), 3u);
    // Opening the screen again drops the old rows, and now the empty reply is believed.
    Follow({"leaderboard-back", "open-leaderboard"});
    EXPECT_TRUE(game.Shows("Nobody has played yet"));
}

}  // namespace
}  // namespace Solitaire::Testing
