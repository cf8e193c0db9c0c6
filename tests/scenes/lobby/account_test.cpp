/*
 * Checks how the game logs a player in and out and what it shows of the account when the service
 * is slow, faulty or away. Tests act through named controls and read back the slide, the texts,
 * the log and the addresses opened in a browser. A service fault is set before the step that is to
 * meet it. Stopping and restarting a game shows what the device itself has kept, since a start
 * without the service can only draw on that.
 */
#include <future>

#include "lobby_test.h"
#include "screens/shell/member_load.h"

namespace Solitaire::Testing {
namespace {

using Account = LobbyTest;
using ::testing::ElementsAre;
using ::testing::EndsWith;

TEST_F(Account, LogsInAndOut) {
    const auto login = service.RegisterMember("Isolde", kBalance);
    StartAsGuest();
    // Counts how often a screen's load for members runs: not for the guest, not on the refused
    // login, and once when the login succeeds.
    int memberLoads = 0;
    const Referable screen;
    GUI::LoadForMembers(screen, Unowned([&] { ++memberLoads; }));

    Follow({"login-logout", "prompt-login"});
    // The field holds the guest's name, which typing replaces.
    game.Tap("login-email");
    game.Type(login.email);
    game.Fill("login-password", "not the password");
    // The password must not be readable on the screen as it is typed.
    EXPECT_FALSE(game.Shows("not the password"));
    const auto before = game.Texts();
    Follow({"login-submit"});
    EXPECT_EQ(game.Slide(), "login");
    // The wording of the refusal is left open. The slide only has to hold more texts than before
    // the attempt.
    EXPECT_GT(game.Texts().size(), before.size()) << "the refusal is not shown";
    EXPECT_EQ(memberLoads, 0);

    game.Fill("login-password", login.password);
    // Enter in the password field submits the login as the button does.
    game.Press(Key::Enter);
    game.Wait(1);
    EXPECT_EQ(game.Slide(), "home");
    EXPECT_THAT(game.Texts(), ::testing::IsSupersetOf({"Isolde", "12.34", "Logout"}));
    EXPECT_EQ(memberLoads, 1);

    Follow({"login-logout"});
    game.Wait(1);
    EXPECT_FALSE(game.Shows("Isolde"));
    EXPECT_FALSE(game.Shows("12.34"));
    Follow({"play-paid", "tier-1-play", "prompt-login"});
    EXPECT_THAT(game.Texts(), ::testing::Contains("Password")) << "the password is still in its field";

    // A logout has to last: after a restart the same device must come up as a guest's.
    game.Restart();
    ReachLobby(game);
    EXPECT_THAT(game.Texts(), ::testing::Contains("Login"));

    // The log keeps who the player is and where out of its lines.
    const std::string log = game.Log();
    for (const std::string& personal : {login.email, std::string("-0.12"), std::string("\"usn\"")}) {
        EXPECT_THAT(log, ::testing::Not(::testing::HasSubstr(personal)));
    }
}

TEST_F(Account, ALogoutThatFailsSaysSo) {
    service.Fail("account/unlink/device");
    StartAsMember();
    game.Tap("login-logout");
    EXPECT_TRUE(game.WaitForText("Something went wrong."));
    // The player is still a member after the failure, and the button is there for another try.
    EXPECT_TRUE(game.WaitForControl("login-logout"));
    EXPECT_TRUE(game.Shows("Logout"));
}

TEST_F(Account, ALinkThatFailsSaysSoAndCanBeTriedAgain) {
    constexpr char kLink[] = "account/link/email";
    struct Fault {
        const char* name;
        // `begin` brings the fault about and `end` lifts it, so the cases can follow one another
        // on the same open login slide.
        std::function<void()> begin, end;
        const char* said;
        const char* logged;
    };
    // The messages differ by what can be known. When the connection drops after the call was sent,
    // the link may have been made, but a service that is down cannot have made it, so there the
    // player is simply asked to try again.
    const Fault faults[] = {
        {"hangs up", [&] { service.HangUp(kLink); }, [&] { service.Heal(); }, "may have gone through",
         "Request Finished with Error!"},
        {"is out", [&] { service.Stop(); }, [&] { service.Start(); }, "could not be reached. Please try again",
         "Request Finished with Error!"},
        {"sends a gateway's page", [&] { service.Replace(kLink, "<html><h1>502 Bad Gateway</h1></html>", 502); },
         [&] { service.Heal(); }, "answered with an error. Please try again", "Status Code: 502"},
    };
    const auto login = service.RegisterMember("Isolde", kBalance);
    StartAsGuest();
    Follow({"login-logout", "prompt-login"});
    game.Fill("login-email", login.email);
    game.Fill("login-password", login.password);

    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        fault.begin();
        // Marks where this fault's lines begin in the log. The first two faults log the same
        // words, so a search of the whole log would let the second pass on the first one's line.
        const std::size_t logged = game.Log().size();
        game.Tap("login-submit");
        EXPECT_TRUE(game.WaitForText(fault.said));
        EXPECT_EQ(game.Slide(), "login");
        EXPECT_THAT(game.Log().substr(logged), ::testing::HasSubstr(fault.logged));
        fault.end();
    }
    // Email and password were filled in once, before the faults. That a bare submit now works
    // shows that the failures left both fields alone.
    Follow({"login-submit"});
    EXPECT_EQ(game.Slide(), "home");
    EXPECT_TRUE(game.Shows("Isolde"));
}

TEST_F(Account, ASlowLinkShowsThatItIsUnderWayAndATimeOutSaysWhatIsKnown) {
    constexpr char kLink[] = "account/link/email";
    const auto login = service.RegisterMember("Isolde", kBalance);
    // In the first pass the service has not made the link by the time-out, in the second it has
    // and only the reply is missing. The player sees the same message in both, but the next token
    // tells them apart.
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "linked before the reply was lost" : "not linked by the time-out");
        // Served, the link's reply is held until released; unserved, until healed.
        std::promise<void> served, release;
        std::future<void> servedNow = served.get_future();
        // Shared, so that the lambda can hold it by copy and stay copyable itself, which a plain
        // future would prevent.
        const std::shared_future<void> released = release.get_future().share();
        if (linked) {
            service.Intercept(
                kLink,
                [&served, released](const auto& /*request*/, const auto& serve) {
                    // Serving comes before the wait, so the link takes effect although its reply
                    // is still held back.
                    LocalService::Reply reply = serve();
                    // Tells the test that the link is made. The interception is limited to one
                    // call, as setting the same promise a second time would throw.
                    served.set_value();
                    released.wait_for(std::chrono::seconds(10));
                    return reply;
                },
                1);
        } else {
            service.Hang(kLink);
        }
        // Both passes use one service, so the count of link calls has to start again from zero.
        service.ForgetRequests();
        StartAsGuest();
        Follow({"login-logout", "prompt-login"});
        game.Fill("login-email", login.email);
        game.Fill("login-password", login.password);
        // The link's reply is held back on purpose, and the screen is to be looked at in the
        // meantime.
        DoNotWaitForReplies();

        game.Tap("login-submit");
        EXPECT_TRUE(game.Shows("Logging in…"));
        EXPECT_FALSE(IsStill()) << "no spinner turns";
        // A second tap while the link is under way changes the words but must not send another
        // call, hence the count of one.
        game.Tap("login-submit");
        EXPECT_TRUE(game.Shows("Still logging in…"));
        EXPECT_EQ(Sent(kLink), 1u);
        if (linked) {
            // The time-out stands for a lost reply only if the link was made first, so the test
            // waits for the service to say so.
            ASSERT_EQ(servedNow.wait_for(std::chrono::seconds(10)), std::future_status::ready);
        }

        ASSERT_TRUE(game.WaitForText("did not answer in time", 40));
        EXPECT_TRUE(game.Shows("may have gone through"));
        // Without its first letter the text is found in both "Logging in…" and "Still logging
        // in…", so this rules out the two at once.
        EXPECT_FALSE(game.Shows("ogging in…"));
        WaitForRepliesAgain();
        // The token that the game asks for next says whether the device is a member's now.
        game.Wait(1);
        // Once linked, the player gets to the home slide although the link's own reply never came.
        // Otherwise the login stays open.
        EXPECT_EQ(game.Slide(), linked ? "home" : "login");
        EXPECT_EQ(game.Shows("Logout"), linked);

        // The service finishes the link late, and the game, still asking, logs the player in.
        release.set_value();
        service.Heal();
        EXPECT_TRUE(game.WaitForText("Logout", 120));
        EXPECT_EQ(game.Slide(), "home");
        EXPECT_TRUE(game.Shows("Isolde"));
        game.Restart();
        ReachLobby(game);
        EXPECT_TRUE(game.Shows("Logout"));
        // Logs out and stops, so that the next pass can start as a guest again.
        Follow({"login-logout"});
        game.Wait(1);
        game.Stop();
    }
}

TEST_F(Account, TheStoredTokenSpeaksForTheAccountWhileTheServiceIsOut) {
    struct Case {
        // Empty for a guest, who has no account to show.
        std::string member;
        /// Sealed on another device, so that this one cannot read it.
        bool foreignToken = false;
    };
    const Case cases[] = {{"Isolde"}, {""}, {"Tristan", true}};
    for (const auto& [member, foreignToken] : cases) {
        SCOPED_TRACE(member + (foreignToken ? " with a foreign token" : ""));
        // Each case gets a device of its own, so no token or figure is carried over from the case
        // before, while the service is shared.
        TestGame device(service, {.start = false});
        // The comma expression starts the game and yields what ReachLobby returns, which lets one
        // assertion cover guests and members.
        ASSERT_TRUE(member.empty() ? (device.Start(), ReachLobby(device)) : StartAsNewMember(device, member, kBalance));
        device.Stop();
        // Written while the game is stopped, so that the next start finds this in place of the
        // token it had stored.
        if (foreignToken) device.Settings().SetString("vqsolitaire_authtoken", "sealed elsewhere");
        service.Stop();

        device.Start();
        ASSERT_TRUE(ReachLobby(device));
        // True for Isolde alone. A guest has no member's token, and Tristan's cannot be read, so
        // in the outage both are treated as guests.
        const bool memberMeanwhile = !member.empty() && !foreignToken;
        const auto showsMember = [&] { return !member.empty() && device.Shows(member); };
        EXPECT_TRUE(device.Shows(memberMeanwhile ? "Logout" : "Login"));
        EXPECT_EQ(showsMember(), memberMeanwhile);
        // Only the member's own last figures stand in for the service's, and never a zero that it did not give.
        EXPECT_THAT(device.Texts(), ::testing::Contains(memberMeanwhile ? "12.34" : "–"));
        EXPECT_FALSE(device.Shows("0.00"));
        const std::string friendsOpen = memberMeanwhile ? "friends" : "loginredirect";
        Follow(device, {"open-friends"});
        EXPECT_EQ(device.Slide(), friendsOpen);
        Follow(device, {friendsOpen + "-back"});

        service.Start();
        // With the service back, Tristan counts as a member again, so an unreadable token hides
        // the account only during the outage. The guest now gets a zero that the service did give.
        EXPECT_TRUE(device.WaitForText(member.empty() ? "0.00" : "12.34", 40));
        EXPECT_EQ(device.Shows("Logout"), !member.empty());
        EXPECT_EQ(showsMember(), !member.empty());
        device.Stop();
    }
}

TEST_F(Account, AnOutageShowsTheLastFiguresAndEveryOpenScreenFillsInWhenTheServiceAnswers) {
    service.SetScoreToBeat(412);
    StartAsMember(2500);
    // Amounts are in hundredths: 2500 coins show as 25.00 and 500 withdrawn as 5.00. The 160
    // qor_coins appear twice, as 1.60 and as 16.00.
    service.Replace("account/financials", R"({"coins":2500,"qor_coins":160,"total_witdrawn":500,"stars":31})");
    // Opening the profile fetches the figures just set, which makes them the last ones known when
    // the service stops.
    Follow({"open-profile", "profile-back"});
    game.Stop();
    service.Stop();

    game.Start();
    ASSERT_TRUE(ReachLobby(game));
    EXPECT_THAT(game.Texts(), ::testing::IsSupersetOf({"Isolde", "25.00", "31"}));
    Follow({"play-paid"});
    EXPECT_THAT(game.Texts(), ::testing::Contains("25.00"));
    Follow({"playformoney-back", "play-back", "open-profile"});
    EXPECT_THAT(game.Texts(), ::testing::IsSupersetOf({"Isolde", "25.00", "5.00", "1.60", "16.00"}));
    EXPECT_TRUE(game.Shows("could not be loaded"));
    EXPECT_THAT(game.Texts(), ::testing::Not(::testing::Contains("0.00")));

    // Each figure differs from the one before, so the new texts can come only from this reply and
    // not from what was kept.
    service.Replace("account/financials", R"({"coins":2600,"qor_coins":170,"total_witdrawn":600,"stars":32})");
    service.Start();
    // Nothing is tapped in between: the open profile has to fill itself in.
    EXPECT_TRUE(game.WaitForText("26.00", 40));
    game.Wait(0.5f);
    EXPECT_THAT(game.Texts(), ::testing::IsSupersetOf({"Isolde", "26.00", "6.00", "1.70", "17.00"}));
    EXPECT_FALSE(game.Shows("could not be loaded"));
    Follow({"profile-back"});
    // The home slide lay behind the profile when the service came back, and it must have caught up
    // as well.
    EXPECT_TRUE(game.Shows("Today: 412 to beat"));
}

TEST_F(Account, ABalanceThatTheReplyLeavesOutIsShownAsInAnOutage) {
    // The member has 25.00, but the reply does not say so and no earlier balance is known. A dash
    // has to stand for it, while the stars from the same reply are shown.
    service.Replace("account/financials", R"({"qor_coins":170,"total_witdrawn":600,"stars":32})");
    StartAsMember(2500);
    EXPECT_THAT(game.Texts(), ::testing::IsSupersetOf({"\u2013", "32"}));
    EXPECT_THAT(game.Texts(), ::testing::Not(::testing::Contains("0.00")));

    service.Heal("account/financials");
    Follow({"open-profile"});
    EXPECT_THAT(game.Texts(), ::testing::Contains("25.00"));
    // A null counts like a missing balance: the 25.00 fetched before stays, while the other
    // figures move on to 7.00 and 1.80.
    service.Replace("account/financials", R"({"coins":null,"qor_coins":180,"total_witdrawn":700,"stars":33})");
    Follow({"profile-back", "open-profile"});
    EXPECT_THAT(game.Texts(), ::testing::IsSupersetOf({"25.00", "7.00", "1.80"}));
    EXPECT_THAT(game.Texts(), ::testing::Not(::testing::Contains("0.00")));

    // The replaced reply still has no balance after the restart, so the 25.00 can only come from
    // the device.
    game.Restart();
    ASSERT_TRUE(ReachLobby(game));
    EXPECT_THAT(game.Texts(), ::testing::IsSupersetOf({"25.00", "33"}));
}

TEST_F(Account, RegistersOnTheAccountSite) {
    StartAsGuest();
    Follow({"login-logout", "prompt-register"});
    EXPECT_THAT(game.OpenedUrls(), ElementsAre(service.Url() + "/register/"));
}

TEST_F(Account, DepositsOnTheAccountSiteAndShowsTheNewBalance) {
    StartAsMember();
    // A deposit of 5 is chosen and given up first, so the confirmation has to follow the later
    // choice of 20.
    Follow({"home-deposit", "deposit-5", "depositconfirmation-back", "deposit-20"});
    EXPECT_THAT(game.Texts(), ::testing::Contains("20").Times(2));
    Follow({"deposit-confirm"});
    EXPECT_THAT(game.OpenedUrls(), ElementsAre(AllOf(::testing::HasSubstr("/deposit/"), EndsWith("/solitaire"))));
    // Once the browser is open, the same deposit cannot be confirmed a second time.
    EXPECT_FALSE(game.CanTap("deposit-confirm"));

    // The balance of 12.34 with the 20.00 added. Tapping topup-done must fetch it without a
    // restart.
    service.Replace("account/financials", R"({"coins": 3234})");
    Follow({"topup-done"});
    EXPECT_EQ(game.Slide(), "home");
    EXPECT_TRUE(game.Shows("32.34"));
    EXPECT_TRUE(game.CanTap("play-free"));
}

/// The opener fails to start, or starts and gives up a frame later.
struct NoBrowser : LobbyTest, ::testing::WithParamInterface<bool> {};

TEST_P(NoBrowser, SaysSoInPlaceOfSendingThePlayerToTheAccountSite) {
    StartAsMember();
    // One flag is set in each run: false makes the opener fail at once, true makes it fail after
    // it has started.
    game.Driver().Device().openerFails = !GetParam();
    game.Driver().Device().openerFailsLater = GetParam();
    Follow({"home-deposit", "deposit-5", "deposit-confirm"});
    EXPECT_TRUE(game.Shows("No browser could be opened"));
    EXPECT_FALSE(game.Shows("Finish in your browser"));
    // The deposit's address carries the token.
    EXPECT_FALSE(game.Shows(service.Url()));
    Follow({"nobrowser-close", "depositconfirmation-back"});
    EXPECT_EQ(game.Slide(), "deposit");

    // Registering is offered to guests, so the member has to log out first.
    Follow({"deposit-back", "login-logout"});
    game.Wait(1);
    Follow({"login-logout", "prompt-register"});
    EXPECT_TRUE(game.Shows("No browser could be opened"));
    // Unlike the deposit's address, this one is shown in full.
    EXPECT_TRUE(game.Shows(service.Url() + "/register/"));
    Follow({"nobrowser-close"});
    EXPECT_FALSE(game.Shows("No browser could be opened"));
    // The failed attempts are recorded too, one for each address and in the order of the taps.
    EXPECT_THAT(game.OpenedUrls(), ElementsAre(::testing::HasSubstr("/deposit/"), EndsWith("/register/")));
    // Nor is the token in the deposit's address logged.
    const std::string& deposit = game.OpenedUrls().front();
    // In an address that ends in /deposit/abc/solitaire, `start` is the position of the a, and the
    // token comes out as abc.
    const std::size_t start = deposit.find("/deposit/") + std::string_view("/deposit/").size();
    const std::string token = deposit.substr(start, deposit.rfind("/solitaire") - start);
    EXPECT_THAT(game.Log(), ::testing::Not(::testing::HasSubstr(token)));
}

// Bool() runs the test for false and for true, and the lambda names the two runs AtOnce and Later.
INSTANTIATE_TEST_SUITE_P(Account, NoBrowser, ::testing::Bool(),
                         [](const auto& opener) { return opener.param ? "Later" : "AtOnce"; });

}  // namespace
}  // namespace Solitaire::Testing
