/*
 * Tests how score and result posts reach the service when it fails, hangs or refuses. Play queues
 * the posts of a match, and EndEach or an entry of `faults` ends them one after another while time
 * passes. The tests rely on a few rules: one post is under way at a time, a newer score replaces
 * an unsent older one, and a result goes only after its last score is settled. An accepted result
 * is announced as "matchResult" only to the table and match it belongs to.
 */
#include "engine/game_time.h"
#include "service/client_fixture.h"
#include "service/match_outbox.h"
#include "service/records/match.h"

namespace Solitaire::GameScripts {
namespace {

using namespace ::testing;
using namespace Kestrune::Model::SerializedData;

struct MatchPosts : ClientFixture {
    // Stands for a result in the lists of scores. A result has no score field, so reading it as a
    // score leaves this default, which no score of Play can equal since those start at 1.
    static constexpr int kResult = -1;

    MatchPosts() {
        Start();
        LoadScene(2);
        // Must equal the id that Play posts, since a result for another match is dropped.
        player->_matchId = "m1";
    }

    /// A match of m1 with a scoring move after another, ended; or one of beat the score, with its records.
    void Play(int moves, bool beatTheScore = false) {
        for (int score = 1; score <= moves; ++score) {
            client->PostScoreData("post", beatTheScore ? WriteJson(TournamentScoreData{"week", "m1", score})
                                                       : WriteJson(ScoreData{"m1", score}));
        }
        client->EndGamePost("post", beatTheScore ? WriteJson(TournamentResultData{"m1"}) : WriteJson(ResultData{"m1"}));
    }

    /// Ends each post that the service takes, `seconds` after it was sent, and gives their scores.
    std::vector<int> EndEach(const std::function<void(Call&)>& end, float seconds = 0.1f) {
        std::vector<int> scores;
        // Stops after three looks in a row without an open post, or two once a post was found,
        // because resetting `idle` to 0 is followed by the loop's own increment. `end` has to give
        // the call a result, or the same call would be found again without end.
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
    // Answers the first score after the token has expired, so the second is the one that meets the
    // failing renewal.
    Last().Reply(200);
    Wait(2);
    faults.clear();
    EXPECT_THAT(EndEach(Answers(200, "{}"), 1), ElementsAre(2, 3, kResult));
    EXPECT_THAT(heard, ElementsAre("matchResult"));
}

/// The ways in which a score or result post may end, and whether the service has had its say on it by them.
struct Ending {
    const char* name;
    std::function<void(ClientFixture::Call&)> end;
    bool settles;
};
// Whatever leaves it open whether the service has the post does not settle it, and neither does a
// reply that asks for patience, 408 or 429, or a 200 whose body is not JSON. The other 4xx replies
// here are final: the post is not sent again.
const Ending kEndings[] = {
    {"hung up", EndsIn(RequestState::Error), false},
    {"timed out", EndsIn(RequestState::TimedOut), false},
    {"in trouble", Answers(500), false},
    {"unavailable", Answers(503), false},
    {"too slow", Answers(408), false},
    {"too busy", Answers(429), false},
    {"a sign-in page", Answers(200, "<html>"), false},
    {"taken", Answers(200, "{}"), true},
    {"refused for good", Answers(400), true},
    {"unknown", Answers(404), true},
    {"over", Answers(409), true},
};

TEST_F(MatchPosts, TheLastScoreGoesAgainUntilTheServiceHasItAndOnlyThenTheResult) {
    for (const auto& [name, end, settles] : kEndings) {
        for (const bool beatTheScore : {false, true}) {
            SCOPED_TRACE(std::string(name) + (beatTheScore ? ", beat the score" : ""));
            Play(2, beatTheScore);
            if (settles) {
                EXPECT_THAT(EndEach(end), ElementsAre(1, 2, kResult));
                continue;
            }
            EXPECT_THAT(EndEach(end), ElementsAre(1, 2)) << "the result waits for its score";
            // The steps of 0.1 s above end before a second try is due, while steps of 5 s outlast
            // that wait. Score 2 is then sent again and lets the result through.
            EXPECT_THAT(EndEach(Answers(200, "{}"), 5), ElementsAre(2, kResult)) << "the first score is not needed";
        }
    }
    EXPECT_THAT(heard, Each(Eq("matchResult")));
}

/// Notes when each result is sent, and ends it as `end` says.
struct ResultsSent : MatchPosts {
    void EndResults(std::function<void(Call&)> end) {
        // Replaces the ending for later sends only. The time is noted as the post is sent, before
        // its result is delivered.
        faults["post"] = [this, end](Call& call) {
            sentAt.push_back(GameTime::Now());
            end(call);
        };
    }
    std::vector<int> Waits() const {
        std::vector<int> waits;
        // Cutting to whole seconds drops the frames between a failure and the next send.
        for (std::size_t i = 1; i < sentAt.size(); ++i) waits.push_back(static_cast<int>(sentAt[i] - sentAt[i - 1]));
        return waits;
    }

    std::vector<double> sentAt;
};

TEST_F(ResultsSent, AgainWithGrowingWaitsUntilTheServiceHasAnsweredThem) {
    for (const auto& [name, end, answers] : kEndings) {
        SCOPED_TRACE(name);
        sentAt.clear();
        EndResults(end);
        Play(0);
        Wait(70);
        if (!answers) {
            // Sent at 0, 2, 6, 14, 30 and 62 s, which makes six sends within the 70 s. The seventh
            // falls in the next 70 s and is taken, and the 600 s after that must add none.
            EXPECT_THAT(Waits(), ElementsAre(2, 4, 8, 16, 32));
            EndResults(Answers(200, "{}"));
            Wait(70);
        }
        Wait(600);
        EXPECT_THAT(sentAt, SizeIs(answers ? 1 : 7));
    }
    EXPECT_THAT(heard, Each(Eq("matchResult")));
}

TEST_F(ResultsSent, OfTwoMatchesEndedInOneOutageGoEachOnce) {
    EndResults(Answers(503));
    Play(0);
    Wait(3);
    player->_matchId = "m2";
    client->EndGamePost("post", WriteJson(ResultData{"m2"}));
    Wait(10);
    std::map<std::string, int> taken;
    // Counts only what is accepted, so the failed tries during the outage do not show.
    faults["post"] = [&taken](Call& call) {
        ++taken[MatchIdOf(*call.request.body)];
        call.Reply(200, "{}");
    };
    Wait(600);
    EXPECT_THAT(taken, ElementsAre(Pair("m1", 1), Pair("m2", 1)));
}

TEST_F(ResultsSent, WithoutAReplyGoAgainOnceTheServiceAnswersAnotherCall) {
    EndResults(EndsIn(RequestState::Error));
    Play(0);
    Wait(10);
    EXPECT_THAT(Waits(), ElementsAre(2, 4));
    // Sends at 0, 2 and 6 s have failed and the next is due at 14 s. An answer to any other call
    // at 10 s brings it forward, as more than the shortest wait of 2 s has passed since the last.
    client->GetUsername();
    Wait(0.1f);
    EXPECT_THAT(sentAt, SizeIs(4)) << "the shortest wait after the last has passed";
}

/// The calls of each minute of a lasting outage in which a result is due.
struct CallsAMinute {
    // Becomes part of the test's name, where GoogleTest takes no spaces, and has to differ from
    // the others.
    const char* name;
    std::map<std::string, std::function<void(ClientFixture::Call&)>> faults;
};

struct ResultDueInAnOutage : MatchPosts, WithParamInterface<CallsAMinute> {};

TEST_P(ResultDueInAnOutage, CostsAtMostOneAttemptAMinuteAfterTheFirst) {
    faults = GetParam().faults;
    // The result waits for its score.
    Play(1);
    Wait(60);
    // The first minute has the short waits, so it is bounded separately, and over calls of all
    // kinds.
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
    EXPECT_THAT(EndEach(Answers(200, "{}")), ElementsAre(1, 2, kResult));
    // The id is still m1, so comparing ids alone would hand the old result to the new table.
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(MatchPosts, AResultForAnotherMatchIsDropped) {
    Play(0);
    player->_matchId = "m2";
    EXPECT_THAT(EndEach(Answers(200, "{}")), ElementsAre(kResult));
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(MatchPosts, BehindAHangingServiceOnlyTheLastScorePrecedesTheResult) {
    Play(200);
    bool timedOut = false;
    const auto hangsOnce = [&timedOut](Call& call) {
        // The exchange gives false for the first post only, which times out. Meanwhile score 200
        // has replaced the rest, so it follows directly.
        if (std::exchange(timedOut, true)) return call.Reply(200, "{}");
        call.Fail(RequestState::TimedOut);
    };
    EXPECT_THAT(EndEach(hangsOnce), ElementsAre(1, 200, kResult));
}

TEST_F(MatchPosts, BehindACrawlingServiceTheResultWaitsAboutAMinute) {
    Play(200);
    // With 25 s for each reply, scores 1, 2 and 3 are answered at 25, 50 and 75 s. After the first
    // two the match has been over for less than a minute and the next score follows in turn; after
    // the third, only the last one is still sent.
    EXPECT_THAT(EndEach(Answers(200, "{}"), 25), ElementsAre(1, 2, 3, 200, kResult));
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
    // The same call with a real id does send, so the empty list above is due to the ids.
    client->EndGamePost("post", WriteJson(TournamentResultData{"m1"}));
    EXPECT_THAT(http.calls, SizeIs(1));
}

}  // namespace
}  // namespace Solitaire::GameScripts
