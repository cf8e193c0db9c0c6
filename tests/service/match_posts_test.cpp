#include "service/client_fixture.h"
#include "service/records/match.h"

namespace Solitaire::GameScripts {
namespace {

using namespace ::testing;
using namespace Kestrune::Model::SerializedData;

struct MatchPosts : ClientFixture {
    static constexpr int kResult = -1;

    MatchPosts() {
        Start();
        LoadScene(2);
        player->_matchId = "m1";
    }

    void Play(int moves) {
        for (int score = 1; score <= moves; ++score) client->PostScoreData("post", WriteJson(ScoreData{"m1", score}));
        client->EndGamePost("post", WriteJson(ResultData{"m1"}));
    }

    /// Ends each post that the service takes, `seconds` after it was sent, and gives their scores.
    std::vector<int> EndEach(const std::function<void(Call&)>& end, float seconds = 0.1f) {
        std::vector<int> scores;
        for (int idle = 0; idle < 3; ++idle) {
            Wait(seconds);
            std::vector<Call*> open = http.To("post");
            std::erase_if(open, [](const Call* call) { return call->result; });
            EXPECT_LE(open.size(), 1u);
            if (open.empty()) continue;
            scores.push_back(ReadJson(*open[0]->request.body, ScoreData{.score = kResult})->score);
            end(*open[0]);
            idle = 0;
        }
        return scores;
    }
};

TEST_F(MatchPosts, ArriveInOrderAcrossARenewalThatFailsAtFirst) {
    faults[kAuthenticate] = Answers(503, "{}");
    Play(3);
    ExpireToken();
    Last().Reply(200);
    Wait(2);
    faults.clear();
    EXPECT_THAT(EndEach(Answers(200), 1), ElementsAre(2, 3, kResult));
    EXPECT_THAT(heard, ElementsAre("matchResult"));
}

TEST_F(MatchPosts, AFailedPostIsNotRepeatedAndHoldsNothingUp) {
    for (const std::function<void(Call&)>& end :
         {std::function<void(Call&)>(Answers(500)), {EndsIn(RequestState::Error)}}) {
        Play(3);
        EXPECT_THAT(EndEach(end), ElementsAre(1, 2, 3, kResult));
    }
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(MatchPosts, OutliveTheTableButTheNextTableDoesNotGetTheirResult) {
    ExpireToken();
    Play(2);
    // Every game of a tournament has the same id.
    LoadScene(2);
    EXPECT_THAT(EndEach(Answers(200)), ElementsAre(1, 2, kResult));
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(MatchPosts, AResultForAnotherMatchIsDropped) {
    Play(0);
    player->_matchId = "m2";
    EXPECT_THAT(EndEach(Answers(200)), ElementsAre(kResult));
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(MatchPosts, BehindAHangingServiceOnlyTheLastScorePrecedesTheResult) {
    Play(200);
    EXPECT_THAT(EndEach(EndsIn(RequestState::TimedOut)), ElementsAre(1, 200, kResult));
}

TEST_F(MatchPosts, BehindACrawlingServiceTheResultWaitsAboutAMinute) {
    Play(200);
    EXPECT_THAT(EndEach(Answers(200), 25), ElementsAre(1, 2, 3, 200, kResult));
}

TEST_F(MatchPosts, NeedAMatchId) {
    for (const std::string id : {"", "nocoins"}) {
        client->PostScoreData("post", WriteJson(ScoreData{id}));
        client->PostScoreData("post", WriteJson(TournamentScoreData{"week", id}));
        client->EndGamePost("post", WriteJson(ResultData{id}));
    }
    client->DBSetScore();
    client->FinishGameDB();
    EXPECT_THAT(http.calls, IsEmpty());
    client->EndGamePost("post", WriteJson(TournamentResultData{"m1"}));
    EXPECT_THAT(http.calls, SizeIs(1));
}

}  // namespace
}  // namespace Solitaire::GameScripts
