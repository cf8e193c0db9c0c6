#include "friends_fixture.h"

namespace Solitaire::Testing {
namespace {

using ::testing::IsEmpty;
using ::testing::SizeIs;

/// A way to pay from home: the taps before, the one that brings up the paying button, that button, the request that
/// it sends, and the way back home.
struct Payment {
    const char* name;
    std::vector<std::string> before;
    std::string opens, pays, path;
    std::vector<std::string> home;
};

void PrintTo(const Payment& payment, std::ostream* out) {
    *out << payment.name;
}

const Payment kPayments[] = {
    {"PaidTier", {}, "play-paid", "tier-1-play", "game/find/paid/1", {"playformoney-back", "play-back"}},
    {"Tournament", {}, "open-tournament", "tournament-play", "vqtournament/game/find", {"tournament-back"}},
    {"BeatTheScore",
     {},
     "open-beat-the-score",
     "beat-the-score-play",
     "vqtournament/beatthescore/game/find",
     {"beatthescore-back"}},
    {"ChallengingAFriend",
     {"open-friends", "friends-tab-list"},
     "friend-challenge-1",
     "tier-2-play",
     "friends/challenge",
     {"playformoney-back", "friends-back"}},
    {"PickingTheFriend",
     {"play-paid"},
     "tier-2-challenge",
     "friend-challenge-1",
     "friends/challenge",
     {"friends-back"}},
    {"Accepting", {}, "open-challenges", "challenge-accept-0", "friends/challenge/accept", {"challenges-back"}},
};

class EveryPayment : public FriendsFixture, public ::testing::WithParamInterface<Payment> {
protected:
    /// Where the paying button comes up, learnt by going there at a player's pace.
    Vec2 PayingSpot() {
        const Payment& payment = GetParam();
        Go(payment.before);
        Go({payment.opens});
        EXPECT_TRUE(game.WaitForControl(payment.pays));
        const Vec2 spot = *Drive::FindControl(payment.pays);
        Go(payment.home);
        return spot;
    }

    /// The opening tap, and a second one `gap` seconds after it, from press to press, on the paying spot.
    void DoubleTap(Vec2 spot, float gap) {
        const Payment& payment = GetParam();
        Go(payment.before);
        ASSERT_TRUE(game.WaitForControl(payment.opens));
        const Vec2 opener = *Drive::FindControl(payment.opens);
        ASSERT_TRUE(game.Driver().PointerDown(opener));
        ASSERT_TRUE(game.Driver().PointerUp(opener));
        game.Wait(gap - 2.f / Drive::Driver::kFrameRate);
        ASSERT_TRUE(game.Driver().PointerDown(spot));
        ASSERT_TRUE(game.Driver().PointerUp(spot));
        game.Wait(1);
    }
};

TEST_P(EveryPayment, TakesNothingForADoubleTapAndPaysForADeliberateTap) {
    const Payment& payment = GetParam();
    const Vec2 spot = PayingSpot();
    for (const float gap : {0.1f, 0.25f, 0.4f, 0.5f}) {
        SCOPED_TRACE(gap);
        ASSERT_EQ(game.Slide(), "home");
        DoubleTap(spot, gap);
        EXPECT_TRUE(game.CanTap(payment.pays)) << "the opening tap opened it";
        EXPECT_THAT(service.Requests(payment.path), IsEmpty());
        EXPECT_EQ(Spent(), 0);
        Go(payment.home);
    }
    Go(payment.before);
    Go({payment.opens, payment.pays});
    EXPECT_THAT(service.Requests(payment.path), SizeIs(1));
    ASSERT_TRUE(game.WaitForScene(kMatchScene));
    EXPECT_GT(Spent(), 0);
}

INSTANTIATE_TEST_SUITE_P(DoubleTaps, EveryPayment, ::testing::ValuesIn(kPayments));

}  // namespace
}  // namespace Solitaire::Testing
