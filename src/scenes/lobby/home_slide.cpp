/*
 * Builds the home slide: the account strip, the card that starts matches, tiles for competitions
 * and member pages, and the offline games. Most controls just open another slide by name, while
 * the free match starts its search directly and the offline tiles load a scene. Parts that change
 * later, such as the avatar, the login button, notes and badges, are stored in lobby.home for
 * other code to update. The player's name keeps itself up to date through an event.
 */
#include "scenes/lobby/lobby.h"
#include "scenes/lobby/lobby_widgets.h"
#include "scenes/lobby/slides.h"
#include "scenes/route.h"
#include "screens/play/coins_gui_controller.h"
#include "screens/play/find_game_controller.h"
#include "service/match_player.h"
#include "toolkit/loading/scene_loader.h"

namespace Solitaire::Scenes {
namespace {

using namespace Theme;
using GameScripts::MatchPlayer;
using GameUtils::SceneLoad::SceneLoader;

constexpr float kTileGap = 64;
constexpr TextStyle kTileLabel = kStrong.Sized(72).Centered();

Node PlayerName(MatchPlayer& player) {
    Node label = NameLabel(kHeading.Sized(92));
    // Captures the text component, not the local handle, so it still works after this function
    // returns. It runs once now for the current name and then at each change, and an empty name
    // becomes "Guest".
    const auto show = [&text = label.Get<Text>(), &player] {
        text.SetText(player.FullName.empty() ? "Guest" : player.FullName);
    };
    show();
    player.ChangeFullNameEvent.Subscribe(Bind(label.Object(), show));
    return label;
}

Node AccountStrip(Lobby::Home& home) {
    // The player must exist before the home slide is built, because it is dereferenced here.
    MatchPlayer& player = *Ref(MatchPlayer::Instance());
    const Node avatar = Avatar(240).As(home.avatar);
    // The picture may not be there yet. The strip then keeps what Avatar shows, and home.avatar
    // remains available for setting it later.
    if (player.currentAvatar) home.avatar->SetSprite(player.currentAvatar);

    const Node balance = BalanceButton("home-deposit").As(home.balance);
    // The stars stand beside the player's name, away from the balance, but belong to the same
    // CoinsGUIController. The balance button is therefore built first, as it brings that
    // component.
    const Node stars = Label("", kCaption).As(balance.Get<GUI::CoinsGUIController>().balanceStarsText);
    const Node identity = Column({PlayerName(player), Row({Icon("star", kAction, 72), stars}, 24)}, 4);
    // The button gets no action here, and both it and its label are stored in home, so that the
    // code which knows the login state can set them.
    const Node login = Committing(TextButton("login-logout", "Login", {}, kMuted)).Padding({}).Width(320);
    return Row(
               {
                   Tappable(Row({avatar, identity}, 48).Height(kTouch), "open-profile", OpenSlide("profile")).Grow(),
                   login.As(home.loginButton).As(home.loginLabel),
                   balance,
               },
               24)
        .Height(384);
}

// Only 1 and 5 are spelled out: 5 gives "Same deal, five minutes.", 3 gives "Same deal, 3
// minutes." and 1 gets the singular.
std::string Pitch(int minutes) {
    const std::string length = minutes == 5   ? "five minutes"
                               : minutes == 1 ? "one minute"
                                              : fmt::format("{} minutes", minutes);
    return fmt::format("Same deal, {}.", length);
}

// Offers three ways on: the words open the play slide, the paid button opens the choice of stakes,
// and the free button goes straight to FindFreeGame without a slide between.
Node MatchCard(int minutes) {
    const TextStyle small = kBody.Sized(72).Colored(Color::Hex(0xD3EEDF));
    const Node words = Column(
        {
            Row({Label("Klondike", kHeadline), Icon("forward", kMutedOnFelt, 96)}, 24).Padding({.bottom = 12}),
            Label(Pitch(minutes), small),
            Label("The higher score wins.", small),
        },
        4);
    const Node fan = Picture(Sprite("Sprites/Ui/card-fan"), 720, 520).At(Anchor::TopRight, {32, -16});
    const Node freeMatch = Committing(SoftButton("play-free", "Free match", To(&FindGameController::FindFreeGame)));
    return FeltPanel({
                         Tappable(words.Child(fan).Grow(), "open-play", OpenSlide(GUI::Slides::kPlay)),
                         EvenRow(
                             {
                                 PrimaryButton("play-paid", "Play for money", OpenSlide(GUI::Slides::kPlayForMoney)),
                                 freeMatch,
                             },
                             kTileGap),
                     })
        .Padding({kMargin, 72, kMargin, kMargin})
        .Height(1056);
}

// The note comes in ready-made, because the caller stores it in a field of home, a different one
// for each tile.
Node CompetitionTile(std::string name, std::string_view slide, std::string_view icon, std::string title,
                     const Node& note) {
    const Node tile = Panel({Row({Icon(icon, kAction, 136)}), Spacer(), Label(std::move(title), kHeading), note}, 8);
    return Tappable(tile.Padding({kPadding, 84, kPadding / 2, 72}), std::move(name), OpenSlide(slide));
}

Node SmallTile(std::string name, const Node& icon, std::string label, Action action) {
    const Node tile = Column({icon, Label(std::move(label), kTileLabel)}, 56).Justify(Alignment::Center);
    return Tappable(tile.Padding({.top = 24}), std::move(name), std::move(action));
}

// The slide's name also makes the control's name: "friends" gives "open-friends". Renaming a slide
// therefore renames its tile.
Node MemberTile(const std::string& slide, std::string_view icon, std::string label) {
    return Filled(SmallTile("open-" + slide, Icon(icon), std::move(label), OpenSlide(slide)));
}

// Keeps only the object, so this badge can be shown or hidden but gets no count, unlike the one on
// the requests tab.
Node CornerBadge(Ref<SceneObject>& field) {
    return Badge().At(Anchor::TopRight, {-36, -36}).Inactive().As(field);
}

Node OfflineTile(std::string name, std::string_view suit, Color color, std::string label, int scene) {
    // The action holds nothing but a copied number and looks up the loader when tapped, so there
    // is no object whose life it must be bound to.
    const Action load = Unowned([scene] { SceneLoader::Instance()->LoadScene(scene); });
    return Outlined(SmallTile(std::move(name), Icon(suit, color, 144), std::move(label), load));
}

}  // namespace

void AddHomeSlide(Lobby& lobby) {
    // These are the numbers that LoadScene takes, so they must change together with the numbering
    // of the scenes.
    constexpr int kKlondikeScene = 3, kSpiderScene = 4, kFreeCellScene = 5;
    const SlideFrame slide = lobby.AddSlide(GUI::Slides::kHome, GUI::Tab::Home);
    slide.As(lobby.navigator.homeLayer);
    Lobby::Home& home = lobby.home;

    const Node waysToPlay = Column(
        {
            MatchCard(lobby.config.match_minutes),
            EvenRow(
                {
                    CompetitionTile("open-tournament", "tournament", "trophy", "Tournament",
                                    Label("", kCaption).As(home.tournamentNote)),
                    CompetitionTile("open-beat-the-score", "beatthescore", "target", "Beat the score",
                                    Label("", kCaption).As(home.beatTheScoreNote)),
                },
                kTileGap)
                .Height(560),
            EvenRow(
                {
                    MemberTile("friends", "friends", "Friends").Child(CornerBadge(home.friendsBadge)),
                    MemberTile("challenges", "bolt", "Challenges").Child(CornerBadge(home.challengesBadge)),
                    MemberTile("tasks", "tasks", "Tasks"),
                },
                kTileGap)
                .Height(432),
        },
        kTileGap);
    const Node offline = EvenRow(
        {
            OfflineTile("offline-klondike", "heart", kBad, "Klondike", kKlondikeScene),
            OfflineTile("offline-spider", "spade", kText, "Spider", kSpiderScene),
            OfflineTile("offline-freecell", "diamond", kBad, "FreeCell", kFreeCellScene),
        },
        kTileGap);

    // The column has no spacing of its own, since the gaps differ: 24 below the strip and 64 below
    // the tiles. The heights are fixed and add up to 40 + 384 + 24 + 2176 + 64 + 176 + 464 = 3328,
    // where 2176 is the three rows of tiles with their two gaps. The page isn't wrapped in
    // Scrolling, so a part that grows needs room from another.
    const Node page = Column(
                          {
                              AccountStrip(home),
                              Node().Height(24),
                              waysToPlay,
                              Node().Height(kTileGap),
                              SectionLabel("PLAY OFFLINE").Height(176),
                              offline.Height(464),
                          },
                          0)
                          .Padding({kMargin, 40, kMargin, 0});
    // Home brings its own background and has no title bar, so it uses SetLooks where the other
    // slides use SetPage.
    slide.SetLooks(Filled(page, kBackground, 0).Fill().Blocking(), page);
}

}  // namespace Solitaire::Scenes
