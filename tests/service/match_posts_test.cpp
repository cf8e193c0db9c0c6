#include "engine/game_time.h"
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

TEST_F(MatchPosts, AFailedPostHoldsNothingUpAndOnlyAResultIsRepeated) {
    for (const std::function<void(Call&)>& end :
         {std::function<void(Call&)>(Answers(500)), {EndsIn(RequestState::Error)}}) {
        Play(3);
        EXPECT_THAT(EndEach(end), ElementsAre(1, 2, 3, kResult));
    }
    EXPECT_THAT(heard, IsEmpty());
}

/// Notes when each result is sent, and ends it as `end` says.
struct ResultsSent : MatchPosts {
    void EndResults(std::function<void(Call&)> end) {
        faults["post"] = [this, end](Call& call) {
            sentAt.push_back(GameTime::Now());
            end(call);
        };
    }
    std::vector<int> Waits() const {
        std::vector<int> waits;
        for (std::size_t i = 1; i < sentAt.size(); ++i) waits.push_back(static_cast<int>(sentAt[i] - sentAt[i - 1]));
        return waits;
    }

    std::vector<double> sentAt;
};

TEST_F(ResultsSent, AgainWithGrowingWaitsUntilTheServiceHasAnsweredThem) {
    const struct {
        const char* name;
        std::function<void(Call&)> end;
        bool answers;
    } ends[] = {
        {"unavailable", Answers(503), false},
        {"hung up", EndsIn(RequestState::Error), false},
        {"timed out", EndsIn(RequestState::TimedOut), false},
        {"taken", Answers(200, "{}"), true},
        {"unknown", Answers(404), true},
        {"over", Answers(409), true},
    };
    for (const auto& [name, end, answers] : ends) {
        SCOPED_TRACE(name);
        sentAt.clear();
        EndResults(end);
        Play(0);
        Wait(70);
        if (!answers) {
            EXPECT_THAT(Waits(), ElementsAre(2, 4, 8, 16, 32));
            EndResults(Answers(200, "{}"));
            Wait(70);
        }
        Wait(600);
        EXPECT_THAT(sentAt, SizeIs(answers ? 1 : 7));
    }
    EXPECT_THAT(heard, Each(Eq("matchResult")));
}

TEST_F(ResultsSent, WithoutAReplyGoAgainOnceTheServiceAnswersAnotherCall) {
    EndResults(EndsIn(RequestState::Error));
    Play(0);
    Wait(10);
    EXPECT_THAT(Waits(), ElementsAre(2, 4));
    client->GetUsername();
    Wait(0.1f);
    EXPECT_THAT(sentAt, SizeIs(4)) << "the shortest wait after the last has passed";
}

/// The calls of each minute of a lasting outage in which a result is due.
struct CallsAMinute {
    const char* name;
    std::map<std::string, std::function<void(ClientFixture::Call&)>> faults;
};

struct ResultDueInAnOutage : MatchPosts, WithParamInterface<CallsAMinute> {};

TEST_P(ResultDueInAnOutage, CostsAtMostOneAttemptAMinuteAfterTheFirst) {
    faults = GetParam().faults;
    Play(0);
    Wait(60);
    EXPECT_LE(http.calls.size(), 30u);
    for (int minute = 0; minute < 10; ++minute) {
        http.calls.clear();
        Wait(60);
        // An attempt that is refused for its token is made once more with the next.
        EXPECT_LE(std::ranges::count(Paths(), "post"), 2) << minute;
    }
}

INSTANTIATE_TEST_SUITE_P(
    , ResultDueInAnOutage,
    Values(CallsAMinute{"HangingUp", {{"*", EndsIn(RequestState::Error)}}},
           CallsAMinute{"RefusingEveryToken",
                        {{"post", Answers(401)}, {"account/financials", Answers(401)}, {"friends/info", Answers(401)}}},
           CallsAMinute{"RefusingAll", {{"*", Answers(401)}}},
           CallsAMinute{"Nonsense", {{"*", Answers(200, "<html>")}}}),
    [](const auto& info) { return info.param.name; });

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
