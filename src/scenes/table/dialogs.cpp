/*
 * Builds the windows that open over the table, from the choice of a new game to the splash. The
 * dialogs are columns of text and buttons in a common frame, and their buttons call methods of the
 * game, which decide what happens next. Where a text or a button depends on IsOffline, the choice
 * is made while the window is built, so the game's mode must be set before that.
 */
#include "cardgame/variants/freecell_card_logic.h"
#include "cardgame/variants/klondike_card_logic.h"
#include "cardgame/variants/spider_card_logic.h"
#include "scenes/table/table_parts.h"
#include "scenes/widgets/inputs.h"
#include "scenes/widgets/windows.h"

namespace Solitaire::Scenes {
namespace {

using namespace Theme;
using namespace Kestrune::Controller;

Node RuleChoice(std::string title, const Nodes& choices) {
    return Column({SectionLabel(std::move(title)), Choices(choices)}, kGap / 2);
}

// The board hands over the logic by its base class, so the casts find out the variant. Each toggle
// is stored in a field of the variant's own class, where the logic can read the player's choice.
Node RuleChoices(CardLogic& logic) {
    if (auto* klondike = dynamic_cast<KlondikeCardLogic*>(&logic)) {
        return RuleChoice("STOCK", {Choice("draw-one", "Draw one").As(klondike->_oneDrawRuleToggle),
                                    Choice("draw-three", "Draw three").As(klondike->_threeDrawRuleToggle)});
    }
    if (auto* spider = dynamic_cast<SpiderCardLogic*>(&logic)) {
        return RuleChoice("SUITS", {Choice("suits-one", "One").As(spider->_oneSuitToggle),
                                    Choice("suits-two", "Two").As(spider->_twoSuitsToggle),
                                    Choice("suits-four", "Four").As(spider->_fourSuitsToggle)});
    }
    // The pointer casts above give null for a wrong type, and the next is tried. This last one is
    // by reference, so a logic of a fourth kind would throw std::bad_cast here instead of showing
    // the wrong rules.
    auto& freecell = dynamic_cast<FreecellCardLogic&>(logic);
    return Column({
        RuleChoice("DEAL", {Choice("deal-random", "Random").As(freecell._randomToggle),
                            Choice("deal-easy", "Easy").As(freecell._easyToggle)}),
        RuleChoice("FREE CELLS", {Choice("cells-one", "One").As(freecell._oneFreecellToggle),
                                  Choice("cells-two", "Two").As(freecell._twoFreecellToggle),
                                  Choice("cells-four", "Four").As(freecell._fourFreecellToggle)}),
    });
}

}  // namespace

Node NewGameWindow(const Table& table) {
    GameManager& game = table.game;
    const Node content = Column({
        RuleChoices(*table.board.logic),
        PrimaryButton("new-game-random", "Deal a new game", Bind(game, &GameManager::OnClickModalRandom)),
        QuietButton("new-game-replay", "Replay this deal", Bind(game, &GameManager::OnClickModalReplay)),
        TextButton("new-game-close", "Keep playing", Bind(game, &GameManager::OnClickModalClose), kMuted),
    });
    return Dialog("New game", content);
}

Node ContinueWindow(GameManager& game) {
    const Node content = Column({
        Body("Your last game is just as you left it."),
        PrimaryButton("continue-yes", "Continue", Bind(game, &GameManager::OnClickContinueYesBtn)),
        QuietButton("continue-no", "Deal a new game", Bind(game, &GameManager::OnClickContinueNoBtn)),
    });
    return Dialog("Welcome back", content);
}

Node PauseWindow(GameManager& game) {
    const Node content = Column({
        Body("The clock has stopped."),
        PrimaryButton("pause-close", "Resume", Bind(game, &GameManager::OnClickPauseCloseBtn)),
    });
    if (game.IsOffline) {
        // Saving has to come before the call that leaves the table, so that what is stored is the
        // game as it was paused.
        const auto leave = [&game] {
            game.SaveGame();
            game.OnClickContinueButton();
        };
        content.Child(QuietButton("pause-home", "Save and go home", Bind(game, leave)));
    }
    return Dialog("Paused", content);
}

Node ExitWindow(GameManager& game) {
    // Offline, a game could otherwise be saved from the pause window and continued later, which
    // ending it rules out.
    const Node content = Column({
        Body(game.IsOffline ? "It cannot be continued afterwards." : "Your score so far counts as your result."),
        Committing(PrimaryButton("exit-yes", "End game", Bind(game, &GameManager::OnClickExitYesBtn))),
        QuietButton("exit-no", "Keep playing", Bind(game, &GameManager::OnClickExitNoBtn)),
    });
    return Dialog("End the game?", content);
}

// Leaves by the same method as the end windows do, and saves nothing first.
Node RefusedDealWindow(GameManager& game) {
    const Node content = Column({
        Body("The cards for this match did not arrive complete. If you paid an entry fee, please contact support."),
        PrimaryButton("refused-continue", "Back to the lobby", Bind(game, &GameManager::OnClickContinueButton)),
    });
    return Dialog("This match cannot be dealt", content);
}

// The kind of reward is read from _currentAdsType at the tap, through the captured reference, and
// not when the window is built. The three texts and the watch button are stored in the game, which
// can then show what fits the state of the request.
Node AdsWindow(GameManager& game) {
    using Kestrune::Model::Enum::RewardAdsState;
    // No provider of videos is built in, so a request for one can only report that none came.
    const auto watch = [&game] { game.OnRewardActionState(RewardAdsState::DID_NOT_LOADED, game._currentAdsType); };
    const Node content = Column({
        Body("").As(game._adsInfoText),
        Body("No video is available right now.").As(game._adsDidNotLoadText),
        Body("The video was closed before its end, so there is no reward.").As(game._adsClosedTooEarlyText),
        PrimaryButton("ads-watch", "Watch video", Bind(game, watch)).As(game._watchButton),
        QuietButton("ads-close", "Back to the game", Bind(game, &GameManager::OnClickAdsCloseBtn)),
    });
    return Dialog("Reward video", content);
}

Node Splash() {
    const Node logo = Picture(Sprite("Sprites/Ui/logo"), 512, 512);
    // The box fills the screen and blocks taps on what lies beneath, while only the logo is passed
    // on as the part to animate.
    return Animated(Box(kBackground).Fill().Blocking().Child(logo), logo);
}

}  // namespace Solitaire::Scenes
