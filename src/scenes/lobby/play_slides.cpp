/*
 * Builds the slide that lists the ways to play and the slide on which a stake is chosen. The first
 * mostly leads on to other slides by name. The second makes one panel for each paid tier in the
 * configuration and registers it with a `PlayForMoneyController`, which also gets the search
 * controller, the way to the friends slide and the back button.
 */
#include <fmt/core.h>

#include "scenes/lobby/lobby.h"
#include "scenes/lobby/lobby_widgets.h"
#include "scenes/lobby/slides.h"
#include "scenes/widgets/inputs.h"
#include "screens/play/find_game_controller.h"
#include "screens/play/play_for_money_controller.h"
#include "service/money.h"

namespace Solitaire::Scenes {
namespace {

using namespace Theme;
using GUI::PlayForMoney::PlayForMoneyController;
using GUI::PlayForMoney::PlayForMoneyData;

// Tiers of this type are left out of the list of stakes; the free match has its own entry among
// the ways to play.
constexpr std::string_view kFreeTier = "0";

Node WayToPlay(std::string name, std::string_view icon, std::string title, std::string about, Action action) {
    const Node words = Column({Label(std::move(title), kHeading), Label(std::move(about), kCaption.Lines(2))}, 12);
    const Node line = Row({Emblem(icon, kAction, 260), words.Grow(), Icon("forward", kMuted, 96)});
    return Tappable(Filled(line.Padding(Insets::Symmetric(kPadding, 0)).Height(520)), std::move(name),
                    std::move(action));
}

Node Amount(std::string caption, const std::string& amount, Color color) {
    const Node label = Label(GameScripts::StakeText(amount), kHeadline.Colored(color));
    return Column({SectionLabel(std::move(caption)), LargeMoney(label)}, 8);
}

/// `number` counts the paid tiers from 1.
Node TierRow(PlayForMoneyController& chooser, const GameConfig::Tier& tier, std::size_t number) {
    const std::string playName = fmt::format("tier-{}-play", number);
    // Only the first paid tier gets the primary button, so that one stake stands out.
    const Node play = Committing(number == 1 ? PrimaryButton(playName, "Play") : SoftButton(playName, "Play"));
    // Grey beside the gold one, the others would look disabled.
    if (number > 1) play.Get<Image>().SetColor(kGood.WithAlpha(0.3f));
    // Neither this button nor "Play" is given an action. Both are handed to the row's
    // `PlayForMoneyData` below, and the taps are handled through those references.
    const Node challenge =
        Outlined(TextButton(fmt::format("tier-{}-challenge", number), "Challenge a friend", {}, kText), kLine, kRound);
    const Node panel = Panel({
        EvenRow({Amount("ENTRY", tier.entry, kText), Amount("PRIZE", tier.prize, kAction)}),
        EvenRow({Column({play}), challenge.Height(kButtonHeight)}),
    });
    auto& row = panel.Add<PlayForMoneyData>();
    // Ties the row to its tier: the type is a string from the configuration, separate from
    // `number`, which only names the controls.
    row.gameType = tier.type;
    play.As(row.buttonPlay);
    challenge.As(row.buttonChallenge);
    // Adds the panel to the controller's list and returns it for the layout as well. A row that
    // skipped this would be drawn but unknown to the chooser.
    return panel.AppendTo(chooser.gameTypes);
}

Node ModeNote(PlayForMoneyController& chooser) {
    Node note = Label("", kBody.Lines(2));
    // Used twice, once for the first wording and then for each change of mode, so the two texts
    // stand in one place.
    const auto show = [&text = note.Get<Text>()](bool challenging) {
        text.SetText(challenging ? "Choose the stake for your challenge." : "Choose your stake.");
    };
    // Without this call the label would stay blank until the mode first changes.
    show(false);
    chooser.OnModeChanged.Subscribe(Bind(note.Object(), show));
    return note;
}

}  // namespace

// The free match is bound straight to `lobby.search`, so the search slide must be built first. The
// other entries name their slides, and those may be built later, as the tournament slide is.
void AddPlaySlide(Lobby& lobby) {
    lobby.AddSlide(GUI::Slides::kPlay)
        .SetPage("Ways to play",
                 Column({
                     WayToPlay("way-free", "cards", "Free match", "The same deal as a rival, no entry.",
                               Bind(lobby.search, &FindGameController::FindFreeGame)),
                     WayToPlay("way-paid", "wallet", "Play for money", "The higher score takes the prize.",
                               OpenSlide(GUI::Slides::kPlayForMoney)),
                     WayToPlay("way-tournament", "trophy", "Tournament", "Ten games, and every point counts.",
                               OpenSlide("tournament")),
                     WayToPlay("way-beat-the-score", "target", "Beat the score", "One deal and one target, each day.",
                               OpenSlide("beatthescore")),
                     WayToPlay("way-friends", "swords", "Challenge a friend", "Choose your own opponent.",
                               OpenSlide("friends")),
                 }));
}

void AddTiersSlide(Lobby& lobby) {
    const SlideFrame slide = lobby.AddSlide(GUI::Slides::kPlayForMoney);
    auto& chooser = slide.Add<PlayForMoneyController>();
    chooser.findGameController = lobby.search;
    chooser.showFriends = OpenSlide("friends");
    // Published for builders that run after this one, so they can reach the chooser.
    lobby.tierChooser = chooser;

    Nodes rows;
    for (const GameConfig::Tier& tier : lobby.config.tiers) {
        // Numbers come from the rows made so far, not from the position in the configuration, so
        // skipped tiers leave no gap: types "0", "1" and "2" give two rows, numbered 1 and 2.
        if (tier.type != kFreeTier) rows.push_back(TierRow(chooser, tier, rows.size() + 1));
    }
    // Also covers a configuration that has nothing but free tiers. The note takes the place of a
    // row, but is not added to `chooser.gameTypes`.
    if (rows.empty()) rows.push_back(EmptyState("wallet", "No stakes on offer", "Free matches are always open."));
    // The empty back action leaves that tap to the chooser, which may have a mode to leave first.
    // Its `backButton` can be set only after this call, since the header does not exist before.
    slide.SetPage("Play for money",
                  Column({
                      Row({ModeNote(chooser).Grow(), BalanceButton("tiers-deposit")}),
                      Scrolling(Column(rows).Padding({.bottom = kMargin})),
                  }),
                  {.back = {}});
    // The header's button comes first in the slide.
    slide.As(chooser.backButton);
}

}  // namespace Solitaire::Scenes
