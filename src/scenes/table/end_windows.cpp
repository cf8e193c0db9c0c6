/*
 * Builds the full-screen windows that close a game: one for a match against an opponent and one
 * for offline play. Both fill an EndContent, which EndWindow lays out in the same way. The windows
 * are built ahead of time with empty labels, and handlers subscribed to GameEnded fill in or
 * colour them when the game is over. In a match the winner is marked in a further step, when the
 * CongratulationManager fires Decided.
 */
#include "cardgame/congratulation_manager.h"
#include "cardgame/statistics_controller.h"
#include "engine/particle_effect.h"
#include "scenes/table/headline.h"
#include "scenes/table/table_parts.h"
#include "scenes/widgets/windows.h"
#include "service/match_player.h"

namespace Solitaire::Scenes {
namespace {

using namespace Theme;
using Kestrune::Controller::CongratulationManager;
using Kestrune::Controller::MatchEnding;

constexpr float kEmblemHeight = 520;
constexpr TextStyle kFigure{{76, FontWeight::Bold}, kText};

Node Glow(Color color) {
    return Node().With<Image>(Sprite("Sprites/Ui/glow"), color).Size(2400, 2400).At(Anchor::Top, {0, 440});
}

Node Celebration() {
    // It plays as soon as its layer is turned on: 36 particles at once and 24 more within the
    // second. Each lives 1.4 seconds, so the last are gone after about 2.4.
    const ParticleStyle confetti{.sprite = IconSprite("sparkle"),
                                 .colors = {kAction, kText, kGood},
                                 .size = 84,
                                 .perSecond = 24,
                                 .burst = 36,
                                 .duration = 1,
                                 .lifetime = 1.4f,
                                 .speed = 900,
                                 .gravity = 900,
                                 .playOnEnable = true};
    const Node source = Node().With<ParticleEffect>(confetti).Size(900, 300).At(Anchor::Top, {0, -480});
    return Layer({Glow(kAction.WithAlpha(0.26f)), source}).Inactive();
}

/// They light up, from the left, for each full star of the score strip.
Node Stars(GameManager& game) {
    // Filled from left to right, because a braced list is evaluated in order. The handler below
    // relies on that.
    std::vector<Ref<Image>> stars;
    Node arch = Node()
                    .Height(kEmblemHeight)
                    .Children({
                        Icon("star", kLine, 336).At(Anchor::Bottom, {-392, 0}).AppendTo(stars),
                        Icon("star", kLine, 440).At(Anchor::Top).AppendTo(stars),
                        Icon("star", kLine, 336).At(Anchor::Bottom, {392, 0}).AppendTo(stars),
                    });
    // With two completed stars, indices 0 and 1 turn gold and 2 gets the dim colour. Each star is
    // coloured at each end, so none stays lit from the game before.
    game.GameEnded.Subscribe(Bind(game, [&game, stars](MatchEnding) {
        for (int i = 0; i < std::ssize(stars); ++i) stars[i]->SetColor(i < game.GetCompletedStars() ? kAction : kLine);
    }));
    return arch;
}

/// In place of the stars, for the games whose scores never reach one.
Node Trophy(GameManager& game) {
    Ref<Image> trophy;
    Node stand = Node().Height(kEmblemHeight).Child(Icon("trophy", kLine, 480).As(trophy));
    // Only a win lights it. Any other ending, time up included, dims it again.
    game.GameEnded.Subscribe(
        Bind(trophy, [trophy](MatchEnding ending) { trophy->SetColor(ending == MatchEnding::Won ? kAction : kLine); }));
    return stand;
}

/// One player's half of the window.
struct PlayerCard {
    explicit PlayerCard(const Node& avatar) : node(Panel({}, 0).Align(Alignment::Center).Height(1008)) {
        node.Padding({48, 104, 48, 0})
            .Children({
                avatar,
                NameLabel(kStrong.Sized(88).Centered()).Height(228).As(name),
                Label("", kNumber.Centered()).Height(240).As(score),
                Outlined(Node(), kAction).Fill().Inactive().As(outline),
            });
    }

    void MarkAsWinner(bool winner) const {
        outline->SetActive(winner);
        score->SetColor(winner ? kAction : kText);
    }

    // References to parts inside the node, so a copy of a PlayerCard still changes the same
    // window.
    Ref<Text> name, score;
    Ref<SceneObject> outline;
    Node node;
};

/// What an end window shows: its effects behind the rest, which runs from top to bottom.
struct EndContent {
    // The functions that fill this name its fields, and C++ requires them to do so in the order of
    // declaration.
    Nodes effects;
    Node emblem;
    Nodes verdict, cards, facts, buttons;
};

// The emblem and the verdict have fixed heights, so the cards below stay put whether the headline
// takes one line or two. The spacer takes up the height left over and keeps the buttons at the
// foot.
Node EndWindow(const EndContent& content) {
    const Node column = Column({}, 0)
                            .Padding({kMargin, 384, kMargin, 112})
                            .Fill()
                            .Children({
                                content.emblem,
                                Column(content.verdict, 24).Justify(Alignment::Center).Height(648),
                                EvenRow(content.cards, 64),
                                Column(content.facts, 52).Padding({.top = 112}),
                                Spacer(),
                                Column(content.buttons, 64),
                            });
    return Animated(Box(kBackground).Fill().Blocking().Children(content.effects).Child(column), column);
}

// Headline breaks a text after its first sentence, so "Well played!" is large with the rest below
// it, while the other two have no closing mark and stay on one line.
const char* OfflineVerdict(MatchEnding ending) {
    if (ending == MatchEnding::Won) return "Well played! You cleared the table";
    return ending == MatchEnding::TimeUp ? "Time is up" : "Game over";
}

}  // namespace

Node MatchResultWindow(GameManager& game) {
    // On the controller's own object, so that it follows the balance before the window has opened.
    auto& result = game.Object().Add<CongratulationManager>();
    game._congratManagerComponent = result;
    result.loseArray = {"Not this time. You lost the match", "Bad luck! Your opponent scored more",
                        "Good try! This match went the other way"};

    const PlayerCard player(Avatar(304).As(game.playerAvatarIconResult));
    const PlayerCard opponent(Avatar(304, Sprite("Sprites/Avatars/avatar2")));
    result.userNameText = player.name;
    result.userScoreText = game._scoreWinLabel = player.score;
    result.opponentNameText = opponent.name;
    result.opponentScoreText = opponent.score;
    // Captured by value, since both cards are local and the handler runs after this function has
    // returned. They hold references, so the copies still reach the texts in the window.
    result.Decided.Subscribe(Bind(result, [player, opponent](bool won) {
        player.MarkAsWinner(won);
        opponent.MarkAsWinner(!won);
    }));
    // The end of the game does not settle the winner here. It only has the manager show the
    // awaited result, and the cards are marked once Decided fires.
    game.GameEnded.Subscribe(Bind(result, [&result](MatchEnding) { result.ShowAwaitedResult(); }));

    const Node rematch = QuietButton("result-rematch", "Rematch", Bind(game, &GameManager::Rematch));
    // Settled while the window is built, from the mode at that time. A later change of mode would
    // not show or hide the button.
    rematch->SetActive(GameScripts::MatchPlayer::Instance()->currentMode == GameScripts::GameMode::ChallengeFriendPaid);
    // The second button's place is kept free, so that Continue does not move from under a finger when the result comes.
    const Node followUp = Column({
        rematch.As(result.rematch),
        QuietButton("result-add-friend", "Add friend", Bind(game, &GameManager::SendAddFriendRequest))
            .Inactive()
            .As(result.addFriend),
    });

    return EndWindow({
        .effects = {Celebration().As(result.vfxPanel),
                    Glow(kMuted.WithAlpha(0.12f)).Inactive().As(result.lostVfxPanel)},
        .emblem = Stars(game),
        .verdict = {Node().With<Headline>().As(result.congratulationText), Body("").As(result.gameStatusPanel)},
        .cards = {player.node, opponent.node.As(result.opponentPanel)},
        .facts = {Fact("Moves", Label("", kFigure).As(result.userMovesText).As(game._stepsWinLabel)),
                  Fact("Balance", Money(Label("", kFigure).As(result.playerCoins)))},
        .buttons = {PrimaryButton("result-continue", "Continue", Bind(game, &GameManager::OnClickContinueButton)),
                    followUp.Height(kButtonHeight)},
    });
}

Node OfflineEndWindow(const Table& table) {
    GameManager& game = table.game;
    const PlayerCard player(Avatar(304).As(game.playerAvatarIconResult));
    game._scoreWinLabel = player.score;
    player.name->SetText("Your score");

    Ref<Text> verdict, time;
    Node window = EndWindow({
        .effects = {Celebration().As(game.winVfxLayer)},
        .emblem = table.variant == Variant::Klondike ? Stars(game) : Trophy(game),
        .verdict = {Node().With<Headline>().As(verdict)},
        .cards = {player.node},
        .facts = {Fact("Moves", Label("", kFigure).As(game._stepsWinLabel)),
                  Fact("Time played", Label("", kFigure).As(time))},
        .buttons = {PrimaryButton("result-new-game", "New game", Bind(game, &GameManager::OnClickWinNewGame)),
                    QuietButton("result-continue", "Home", Bind(game, &GameManager::OnClickContinueButton))},
    });

    // Subscribed after the window is built, because the lambda copies verdict and time. Before As
    // has filled them inside the call above, the copies would be empty and would stay so.
    game.GameEnded.Subscribe(Bind(game, [&game, player, verdict, time](MatchEnding ending) {
        verdict->SetText(OfflineVerdict(ending));
        player.MarkAsWinner(ending == MatchEnding::Won);
        player.score->SetText(std::to_string(game.ScoreCount()));
        game._stepsWinLabel->SetText(std::to_string(game.StepCount()));
        time->SetText(StatisticsController::ConvertLongToTimeFormat(game.SecondsPlayed()));
    }));
    return window;
}

}  // namespace Solitaire::Scenes
