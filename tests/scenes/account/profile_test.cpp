/*
 * Checks what the profile slide shows and sends, and how a change there reaches home: the name,
 * the money, the avatar and the friends-only switch, with the chat and mail links of the help
 * slide at the end. Most steps are taps, with texts and request bodies as the evidence. Where a
 * state has no text, such as a mark or a sprite, the tests read it from the live controller and
 * its items.
 */
#include "account_fixture.h"
#include "engine/engine.h"
#include "screens/profile/item_avatar.h"
#include "screens/profile/user_profile_controller.h"
#include "service/match_player.h"

namespace Solitaire::Testing {
namespace {

using GameScripts::MatchPlayer;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::IsSupersetOf;

class ProfileTest : public AccountFixture {
protected:
    // Looks the controller up anew on each call, so that no reference is kept across
    // game.Restart().
    static auto& Profile() { return *GUI::UserProfile::UserProfileController::Instance(); }
    static std::string HomeAvatar() { return Profile().avatarHomeIcon->GetSprite().Name(); }

    // Returns a list rather than one name, so that two marks at once, or none, fail the
    // comparison.
    static std::vector<std::string> MarkedAvatars() {
        std::vector<std::string> marked;
        for (const auto* item : FindAll<GUI::UserProfile::ItemAvatar>()) {
            if (item->selectionObject->IsActive()) marked.push_back(item->Object().Name());
        }
        return marked;
    }
};

TEST_F(ProfileTest, ShowsTheNameAndTheMoney) {
    StartAsMember();
    Follow({"open-profile"});
    EXPECT_THAT(game.Texts(), IsSupersetOf({"Robin", "12.34", "0.00", "0.00", "0.00"}));

    // Amounts arrive in hundredths: 77 reads 0.77 and 500 reads 5.00. The 253 shows up twice, as
    // 2.53 and as ten times that, 25.30.
    service.Replace("account/financials", R"({"coins":77,"qor_coins":253,"total_witdrawn":500})");
    Follow({"profile-back", "open-profile"});
    EXPECT_THAT(game.Texts(), IsSupersetOf({"0.77", "5.00", "2.53", "25.30"}));
}

TEST_F(ProfileTest, ARefusedNameStaysAndAnAcceptedOneReachesHome) {
    StartAsMember();
    Follow({"open-profile", "profile-rename"});
    game.Fill("profile-name", "Taken");
    // The refusal holds for one request, and its message is shown word for word until it goes away
    // within two seconds. The next save then meets the normal reply.
    service.Replace("account", R"({"message":"That name is taken."})", 409, 1);
    Follow({"profile-name-save"});
    EXPECT_TRUE(game.Shows("That name is taken."));
    game.Wait(2);
    EXPECT_FALSE(game.Shows("That name is taken."));

    game.Fill("profile-name", "Wren");
    Follow({"profile-name-save"});
    EXPECT_THAT(game.Texts(), IsSupersetOf({"Wren", "Username changed successfully"}));
    EXPECT_FALSE(game.CanTap("profile-name-save"));
    Follow({"profile-back"});
    EXPECT_EQ(Count("Wren"), 1);
}

TEST_F(ProfileTest, AnAvatarIsSentOnceStaysMarkedAndGoesWithItsAccount) {
    StartAsMember();
    // Items count from 0 and avatar names from 1, so avatar-4 is sent as avatar5. The second tap
    // picks what is already chosen and sends nothing.
    Follow({"open-profile", "profile-avatar", "avatar-4", "avatar-4"});
    EXPECT_THAT(Bodies("account"), ElementsAre(R"({"username":"Robin","avatarUrl":"avatar5"})"));
    service.Fail("account", 500, 1);
    Follow({"avatar-2"});
    EXPECT_TRUE(game.Shows("Something went wrong."));

    // The mark must survive both the refused change to avatar-2 and this call, so one check after
    // the two covers them.
    Profile().GETFirstData();
    game.Wait(0.2f);
    EXPECT_THAT(MarkedAvatars(), ElementsAre("avatar-4"));

    game.Restart();
    ASSERT_TRUE(ReachLobby(game));
    EXPECT_EQ(HomeAvatar(), "avatar5");
    Follow({"footer-settings"});
    EXPECT_EQ(Count("Logout"), 1);
    // The same control logs out a member. After that it offers Login, and home falls back to
    // avatar1 instead of keeping the old account's picture.
    Follow({"settings-login", "footer-settings"});
    EXPECT_EQ(Count("Login"), 1);
    EXPECT_EQ(HomeAvatar(), "avatar1");
}

TEST_F(ProfileTest, NoAvatarIsSentBeforeTheAccountHasLoadedAndOnlyOursAreShown) {
    service.Fail("account");
    StartAsMember();
    // With no account loaded there is no username to send along with the avatar, so the tap must
    // not cause a request.
    Follow({"open-profile", "profile-avatar", "avatar-4", "avatars-close"});
    EXPECT_THAT(Bodies("account"), IsEmpty());

    // Paths and web addresses don't count as avatar names, even where a known name follows the
    // prefix. Home stays on avatar1 and no current avatar is set.
    for (const char* name : {"../Ui/coin", "./avatar2", "https://example.com/a.png", ""}) {
        // Doubled braces are fmt's way of writing a literal brace; the single pair takes the name.
        service.Replace("account", fmt::format(R"({{"user":{{"username":"Robin","avatar_url":"{}"}}}})", name));
        Follow({"profile-back", "open-profile"});
        EXPECT_EQ(HomeAvatar(), "avatar1") << name;
        EXPECT_FALSE(MatchPlayer::Instance()->currentAvatar) << name;
    }
}

TEST_F(ProfileTest, FriendsOnlyChangesOnlyWhenTheServiceAgrees) {
    StartAsMember();
    // The first tap meets the one failure and the switch stays off. The second is accepted and
    // turns it on.
    service.Fail("friends/info", 500, 1);
    Follow({"open-profile", "profile-friends-only"});
    EXPECT_FALSE(Profile().togglePlayFriendsOnlyOn->IsActive());
    Follow({"profile-friends-only"});
    EXPECT_TRUE(Profile().togglePlayFriendsOnlyOn->IsActive());

    game.Restart();
    ASSERT_TRUE(ReachLobby(game));
    Follow({"open-profile"});
    EXPECT_TRUE(Profile().togglePlayFriendsOnlyOn->IsActive());
}

TEST_F(ProfileTest, HelpOpensTheChatAndAMail) {
    // The config has to be in place before StartAsMember starts the game.
    game.options.config = R"({"chat_url":"https://example.com/chat","support_mail":"help@example.com"})";
    StartAsMember();
    Follow({"footer-help", "support-chat", "support-mail"});
    // The space in the subject has to be written as %20 to be valid in a mailto link.
    EXPECT_THAT(game.OpenedUrls(),
                ElementsAre("https://example.com/chat", "mailto:help@example.com?subject=Solitaire%20support"));
}

}  // namespace
}  // namespace Solitaire::Testing
