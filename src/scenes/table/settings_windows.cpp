/*
 * Builds the full-screen pages for settings and statistics. Each control or label is bound through
 * `As` to a field of the component that drives it, and taps go to methods of `GameManager`.
 * `PageWindow` gives both pages the same header and blocking layer. Nothing here reads or stores a
 * setting or a figure; the components fill the bound fields.
 */
#include "cardgame/card_shirt_manager.h"
#include "cardgame/statistics_controller.h"
#include "cardgame/switch_sprite_component.h"
#include "scenes/table/table_parts.h"
#include "scenes/widgets/inputs.h"
#include "scenes/widgets/visual_chooser.h"
#include "scenes/widgets/windows.h"

namespace Solitaire::Scenes {
namespace {

using namespace Theme;

Node Switch(std::string name, std::string_view icon, std::string label, Ref<SwitchSpriteComponent>& switcher,
            Action flip) {
    // `As` binds `switcher` here, so this must come before the lines below that reach through it.
    const Node picture = Picture(SwitchSprite(true), 240, 136).With<SwitchSpriteComponent>().As(switcher);
    // The same node bound a second time, now as the image whose sprite the component swaps.
    picture.As(switcher->_switchImage);
    switcher->_spriteTrue = SwitchSprite(true);
    switcher->_spriteFalse = SwitchSprite(false);
    // The whole line is the button, not just the picture. There is no `Toggle` in it: a tap runs
    // `flip`, and the picture follows only when the component is told.
    return Tappable(SettingLine(icon, std::move(label), picture), std::move(name), std::move(flip));
}

Node Switches(GameManager& game) {
    const Nodes lines = {
        Switch("switch-sound", "sound", "Sound", game._soundSwitcher, Bind(game, &GameManager::OnClickSoundSwitch)),
        Switch("switch-auto-complete", "auto-complete", "Auto-complete", game._autoCompleteSwitcher,
               Bind(game, &GameManager::OnClickAutoCompleteEnablingSwitch)),
        Switch("switch-hand", "hand", "Right-handed layout", game._orientationSwitcher,
               Bind(game, &GameManager::OnClickOrientationSwitch)),
        Switch("switch-highlight", "eye", "Highlight movable cards", game._highlightDraggableSwitcher,
               Bind(game, &GameManager::OnClickHighlightDraggableSwitch)),
    };
    // The lines are 260 high each and touch one another, so the panel needs just 20 above and
    // below: 4 * 260 + 2 * 20 = 1080.
    return Panel(lines, 0).Padding(Insets::Symmetric(kPadding, 20));
}

// `visual` is a reference into the card shirt manager, so the chooser works on the manager's own
// object. That a `Table` is passed as const does not prevent it, since its members are references.
Node Chooser(std::string title, const VisualGroup& group, Kestrune::Controller::GameVisual& visual) {
    return Column({SectionLabel(std::move(title)), VisualChooser(group, visual)}, 28);
}

// The value starts as an empty label that the statistics component fills through `text`. Four of
// these in a padded panel come to 4 * 180 + 2 * 80 = 880.
Node Figure(std::string caption, Ref<Text>& text) {
    return Fact(std::move(caption), Label("", kHeading).As(text)).Height(180);
}

}  // namespace

// `page` is used twice: as the child of the layer that blocks what lies beneath, and as the part
// that `Animated` is given to work on. Both must be the same node.
Node PageWindow(std::string title, std::string backName, Action back, const Node& content) {
    const Node page = Page(Header(IconButton(std::move(backName), "back", std::move(back)), std::move(title)), content);
    return Animated(Layer({page}).Blocking(), page);
}

Node SettingsWindow(const Table& table) {
    GameManager& game = table.game;
    const Node content = Column({
        Switches(game),
        Chooser("TABLE", kBackgrounds, table.visuals.BackgroundVisual),
        Chooser("CARD BACK", kCardBacks, table.visuals.CardBackVisual),
        Chooser("CARD FRONT", kCardFronts, table.visuals.CardFrontVisual),
        // Clear of where the bottom bar is, so that a double tap on its button opens nothing more.
        EvenRow({
                    QuietButton("rules", "Rules", Bind(game, &GameManager::OnClickSettingLayerRuleBtn)),
                    QuietButton("statistics", "Statistics", Bind(game, &GameManager::OnClickStatisticBtn)),
                })
            .Padding({.top = 12}),
    });
    return PageWindow("Settings", "settings-close", Bind(game, &GameManager::OnClickSettingLayerCloseBtn), content);
}

Node StatisticsWindow(const Table& table) {
    StatisticsController& statistics = table.statistics;
    // Starts empty since what comes first depends on the variant. A `Node` is a handle, so
    // children can be added through a const one.
    const Node content = Column({});
    // Only Klondike has the two draw rules. For the other variants both toggle fields stay unbound
    // here, so code that uses them has to allow for that.
    if (table.variant == Variant::Klondike) {
        const Node rules = Choices({
            Choice("statistics-draw-one", "Draw one").As(statistics._oneDrawRuleToggle),
            Choice("statistics-draw-three", "Draw three").As(statistics._threeDrawRuleToggle),
        });
        // Draw one is the first choice shown. It is set without notifying, so that building the
        // page does not count as the player changing the rule, and only after `As` above has bound
        // the toggle.
        statistics._oneDrawRuleToggle->SetOnWithoutNotify(true);
        content.Child(Outlined(rules, kLine, kRound));
    }
    content.Children({
        SectionLabel("ALL GAMES"),
        Panel({Figure("Played", statistics.PlayedGamesAmountText), Figure("Moves", statistics.MovesAmountText),
               Figure("Average time", statistics.AverageGameTimeText),
               Figure("Time at the table", statistics.GameTimeAmountText)},
              0),
        SectionLabel("WINS"),
        Panel({Figure("Won", statistics.WonGamesAmountText), Figure("Average score", statistics.AverageScoreAmountText),
               Figure("Best time", statistics.BestGameTimeText), Figure("Fewest moves", statistics.BestGameMovesText)},
              0),
        Spacer(),
        Label("", kCaption.Centered()).As(statistics.GameVersionText),
    });
    // `VariantName` returns a `const char*`, and two of those cannot be joined with `+`, hence the
    // `std::string`. The title reads "Klondike statistics", for example.
    return PageWindow(std::string(VariantName(table.variant)) + " statistics", "statistics-close",
                      Bind(table.game, &GameManager::OnClickStatisticLayerCloseBtn),
                      content.Padding({.bottom = kMargin}));
}

}  // namespace Solitaire::Scenes
