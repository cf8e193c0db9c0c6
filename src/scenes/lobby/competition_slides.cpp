/*
 * Builds the slide of the weekly tournament and the slide of the daily score to beat. Each puts a
 * controller on its slide, gives it its service paths and has it fetch its state at every opening.
 * The controller works on the labels and buttons that are bound to it here. Both slides also write
 * a line on home, which therefore has to be built first, and events from the controllers keep
 * those lines current.
 */
#include <fmt/core.h>

#include "scenes/lobby/lobby.h"
#include "scenes/lobby/lobby_widgets.h"
#include "scenes/lobby/slides.h"
#include "screens/play/beat_the_score_controller.h"
#include "screens/play/tournament_controller.h"

namespace Solitaire::Scenes {
namespace {

using namespace Theme;
using GameScripts::TournamentController;
using GUI::BeatTheScore::BeatTheScoreController;

constexpr TextStyle kOnFelt = kBody.Colored(kMutedOnFelt).Centered().Lines(2);

// Starts hidden and joins playerStatus in the order of the calls, so a marker is known by its
// position in that list.
Node Marker(BeatTheScoreController& panel, std::string word, Color color) {
    return Chip(std::move(word), color).Inactive().AppendTo(panel.playerStatus);
}

Node ScoreToBeat(BeatTheScoreController& panel) {
    // Leaves playerStatus with AHEAD at 0, BEHIND at 1 and LEVEL at 2. The elements of a braced
    // list are evaluated from left to right, so this order is fixed; moving a marker changes which
    // word an index stands for.
    const Node standing = Row({
        Marker(panel, "AHEAD", kGood),
        Marker(panel, "BEHIND", kBad),
        Marker(panel, "LEVEL", kMuted),
        Label("", kTitle).As(panel.gameScore),
    });
    // The play button is made hidden and without an action of its own; the controller reaches it
    // through buttonPlay.
    return AboveActions(
        {
            FeltPanel(
                {
                    Icon("target", kAction, 280),
                    Label("THE SCORE TO BEAT", kOverline.Colored(kMutedOnFelt).Centered()),
                    Label("", kNumber.Sized(300).Centered()).As(panel.playerScore),
                    NameLabel(kHeading.Centered()).As(panel.playerName),
                },
                32)
                .Padding(Insets::Symmetric(kMargin, 140)),
            EvenRow({
                Figure("ENTRY", LargeMoney(Label("", kHeadline).As(panel.entryField))),
                Figure("PRIZE", LargeMoney(Label("", kHeadline.Colored(kAction)).As(panel.prizeField))),
            }),
            Panel({Fact("Your score", standing), Divider(), Fact("Open on", Label("").As(panel.timeField))}),
        },
        {Committing(PrimaryButton("beat-the-score-play", "Play")).Inactive().As(panel.buttonPlay)});
}

}  // namespace

void AddTournamentSlide(Lobby& lobby) {
    // The countdown stands still on Sundays, so this shows only then.
    const std::string betweenWeeks = "A new week on Monday";
    const SlideFrame slide = lobby.AddSlide("tournament");
    auto& panel = slide.Add<TournamentController>();
    panel.url = lobby.config.paths.tournament;
    slide.Slide().WhenOpened(Bind(panel, &TournamentController::GETFirstData));
    // Set at once, because the event below speaks only when the remaining time changes, and home
    // needs a text until then.
    lobby.home.tournamentNote->SetText(betweenWeeks);
    panel.OnRemainingTimeChanged.Subscribe(Bind(lobby.home.tournamentNote, &Text::SetText));

    const Node play =
        Committing(PrimaryButton("tournament-play", "START", Bind(panel, &TournamentController::OnClickPlay)));
    // One button fills both playButton and buttonTournament, so whatever is done through either
    // field happens to this button. The line about Saturday starts hidden and is bound as
    // finishedText.
    slide.SetPage(
        "Tournament",
        AboveActions(
            {
                FeltPanel(
                    {
                        Icon("trophy", kAction, 320),
                        Label("Ten games, one week", kHeadline.Centered()),
                        Label(betweenWeeks, kHeading.Colored(kAction).Centered()).As(panel.remainingTimeText),
                        Label("It finishes on Saturday at midnight UTC.", kOnFelt).Inactive().As(panel.finishedText),
                    },
                    40)
                    .Padding(Insets::Symmetric(kMargin, 160)),
                EvenRow({
                    Figure("GAMES PLAYED", Label("0", kNumber).As(panel.gamesText)),
                    Figure("POINTS", Label("0", kNumber.Colored(kAction)).As(panel.pointsText)),
                }),
                Body("Starting enters you in this week's tournament, and any entry fee comes from your balance. Your "
                     "scores add up on the leaderboard.")
                    .Height(360)
                    .As(panel.entry),
            },
            {
                play.As(panel.playButton).As(panel.buttonTournament),
                QuietButton("open-leaderboard", "Leaderboard", OpenSlide("leaderboard")),
            }));
}

void AddBeatTheScoreSlide(Lobby& lobby) {
    const SlideFrame slide = lobby.AddSlide("beatthescore");
    auto& panel = slide.Add<BeatTheScoreController>();
    panel.beatTheScoreUrl = lobby.config.paths.beat_the_score;
    panel.myBeatTheScoreUrl = lobby.config.paths.my_beat_the_score;
    slide.Slide().WhenOpened(Bind(panel, &BeatTheScoreController::GETFirstData));

    // A copy of the reference, which the lambda below copies again, so that it depends neither on
    // this function's locals nor on the lobby object.
    const Ref<Text> note = lobby.home.beatTheScoreNote;
    note->SetText("A new score each day");
    // The score is read when the event comes, not when this is set up, so the controller must
    // store OpponentScore before it raises the event. With a score of 4200 and playable true, home
    // says "Today: 4200 to beat"; with false it says "None today", whatever the score.
    panel.OnPlayableChanged.Subscribe(Bind(note, [note, &panel](bool playable) {
        note->SetText(playable ? fmt::format("Today: {} to beat", panel.OpponentScore) : "None today");
    }));

    // The layer with the score starts hidden, so its blank figures do not show before there is
    // something to put in them.
    slide.SetPage(
        "Beat the score",
        Column({
            ScoreToBeat(panel).Grow().Inactive().As(panel.beatTheScoreLayer),
            EmptyState("target", "No score to beat right now", "Look in again later.").As(panel.noTournamentLayer),
        }));
}

}  // namespace Solitaire::Scenes
