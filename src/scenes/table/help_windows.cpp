/*
 * Builds the page with a variant's full rules and the short tutorial. The texts are chosen by
 * variant and, for Klondike, by whether the game is offline, and both windows take the aim of the
 * game from Goal. The texts only describe the play, so a change to the rules or the scoring in the
 * card logic has to be repeated here by hand.
 */
#include <fmt/core.h>

#include "cardgame/tutorial_manager.h"
#include "scenes/table/table_parts.h"
#include "scenes/widgets/inputs.h"
#include "scenes/widgets/windows.h"

namespace Solitaire::Scenes {
namespace {

using namespace Theme;

/// The rules run on below the window's foot, where they fade out of sight.
constexpr float kFadeHeight = 240;

Node Fade() {
    constexpr int kSteps = 12;
    Node fade = Column({}, 0).Height(kFadeHeight);
    // Twelve bands of 240 / 12 = 20 each, from 1/12 opaque at the top to fully opaque at the foot.
    // The cast matters: in whole numbers, step / kSteps would be 0 for all but the last.
    for (int step = 1; step <= kSteps; ++step) {
        fade.Child(Box(kBackground.WithAlpha(static_cast<float>(step) / kSteps)).Height(kFadeHeight / kSteps));
    }
    return fade;
}

Node Rule(std::string heading, std::string text) {
    return Panel({Label(std::move(heading), kHeading), Label(std::move(text), kBody.Lines(12))}, 24);
}

// With no default case, a compiler can warn when a new variant is missing here. The last return is
// for a value outside the enumeration.
const char* Goal(Variant variant) {
    switch (variant) {
        case Variant::Klondike:
            return "Build the four foundations up by suit, from ace to king.";
        case Variant::Spider:
            return "Build eight runs, each of one suit, from king down to ace.";
        case Variant::Freecell:
            return "Move every card to the foundations, by suit from ace to king.";
    }
    return "";
}

// Offline the player chooses between one card and three, so the stock and the cost of turning the
// waste back over are worded for both. The last rule is about undo offline and about the match
// otherwise.
Nodes KlondikeRules(bool offline) {
    return {
        Rule("The piles",
             "Build down in alternating colours. Face-up cards move alone or as a run, and only a king fills an empty "
             "pile. A card may come back down from a foundation."),
        Rule("The stock", offline ? "Tap it to turn over one card or three, as you chose for this game. When it is "
                                    "empty, a tap turns the waste back over, as often as you like."
                                  : "Tap it to turn over one card. When it is empty, a tap turns the waste back over."),
        Rule("Points", fmt::format("10 the first time a card reaches a foundation, and 5 for turning up a card in a "
                                   "pile. Turning the waste back over costs 15{}.",
                                   offline ? " when you draw one" : "")),
        offline ? Rule("Undo", "It goes back to before your last tap on the stock, and leaves the score as it is.")
                : Rule("The match", "Both players get the same deal, and the higher score wins. There is no undo."),
    };
}

Nodes SpiderRules() {
    return {
        Rule("The piles",
             "A card goes on any card one rank higher, or on an empty pile. Only a run of one suit moves as a whole."),
        Rule("The stock", "Tap it to deal a card onto each of the ten piles. No pile may be empty when you do."),
        Rule("Points", "A complete run leaves the table by itself and earns 3. Undo leaves the score as it is."),
    };
}

// As an example of the rule for runs: two empty cells and one empty pile allow (2 + 1) * 2 = 6
// cards.
Nodes FreecellRules() {
    return {
        Rule("The piles", "Build down in alternating colours. Any card may fill an empty pile."),
        Rule("The free cells",
             "Each holds one card. You can move a run one card longer than you have empty cells, and twice that for "
             "every empty pile."),
        Rule("Points",
             "3 for each card that reaches a foundation, where it then stays. Undo leaves the score as it is."),
    };
}

Node Tip(std::string_view icon, std::string text) {
    return Row({Icon(icon, kAction), Label(std::move(text), kBody.Colored(kText).Lines(4)).Grow()});
}

}  // namespace

Node RulesWindow(const Table& table) {
    GameManager& game = table.game;
    // Scrolled to the end, the last rule stands clear of the fade.
    const Node rules = Column({Rule("The goal", Goal(table.variant))}, 40).Padding({.bottom = kFadeHeight});
    // Children are added at the end, so the order of these calls is the order on the page: the
    // goal, the variant's rules, the clock.
    if (table.variant == Variant::Klondike) rules.Children(KlondikeRules(game.IsOffline));
    if (table.variant == Variant::Spider) rules.Children(SpiderRules());
    if (table.variant == Variant::Freecell) rules.Children(FreecellRules());
    // The minutes are written into the text as the page is built, so gameTime must have its final
    // value by then.
    rules.Child(Rule("The clock", fmt::format("You have {} {} from your first move, and every ten seconds cost 2 "
                                              "points. The clock stops only while the game is paused.",
                                              game.gameTime, game.gameTime == 1 ? "minute" : "minutes")));
    // The fade is attached to the scrolling frame and not to the rules, so it stays at the foot
    // while they move.
    return PageWindow(std::string(VariantName(table.variant)) + " rules", "rules-close",
                      Bind(game, &GameManager::OnClickRuleBackBtn),
                      Scrolling(rules).Child(Fade().Along(Anchor::Bottom)));
}

// The tutorial component is handed to Bind as the window is built, so the game must have it by
// then.
Node TutorialWindow(const Table& table) {
    using Kestrune::Controller::TutorialManager;
    const Node content = Column({
        Tip("trophy", Goal(table.variant)),
        Tip("hand", "Drag a card where you want it, or tap it and it finds a place."),
        Tip("hint", "Stuck? Hint shows a move, and Undo goes back."),
        Tip("rules", "The full rules are under Settings."),
        PrimaryButton("tutorial-close", "Play", Bind(table.game._tutorialComponent, &TutorialManager::CloseTutorial)),
    });
    return Dialog("How to play", content.Gap(kPadding));
}

}  // namespace Solitaire::Scenes
