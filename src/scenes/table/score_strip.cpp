/*
 * Builds the band across the top of the table, with the player's line, three counters and a thin
 * bar along the lower edge. The builders lay out labels and pictures and bind them through `As` to
 * fields of the `GameManager`, which must therefore exist first. The texts start empty, so scores,
 * time and moves show only once something writes to those fields.
 */
#include <cmath>
#include <numbers>

#include "engine/animator.h"
#include "scenes/table/table_parts.h"
#include "scenes/widgets/basics.h"
#include "toolkit/progress_sliders.h"

namespace Solitaire::Scenes {
namespace {

using namespace Theme;

constexpr Color kShade{0, 0, 0, 0.27f};
constexpr Color kHollow{0, 0, 0, 0.36f};
constexpr float kStripHeight = 528;

// Half a sine wave: as `moment` goes from 0 to 1 the scale rises from 1 to 1.22 at 0.5 and falls
// back to 1, so the star ends at its own size.
void PopUp(SceneObject& star, float moment) {
    star.SetScale(Vec2(1 + 0.22f * std::sin(std::numbers::pi_v<float> * moment)));
}

// The gold star is a child of the hollow one, and `fill` gets the gold one alone, so the game can
// change it while the hollow shape stays.
Node Star(Ref<Image>& fill) {
    Node star = Icon("star", kHollow).Child(Icon("star", kAction).As(fill));
    star.Add<Animator>().AddState(GameManager::_popUpStar, {0.25f, PopUp});
    return star;
}

Node PlayerLine(const Table& table) {
    GameManager& game = table.game;
    Nodes stars;
    // By reference, because `Star` binds each slot in place. The number of stars follows from the
    // size of `starFillObjects`.
    for (Ref<Image>& fill : game.starFillObjects) stars.push_back(Star(fill));
    // Offline the corner names the variant and no coin label is built, so this strip leaves
    // `coinsLabel` unbound.
    const Node corner = game.IsOffline ? Label(VariantName(table.variant), kStrong.Colored(kMutedOnFelt))
                                       : Money(Label("").As(game.coinsLabel));
    return Row(
               {
                   Row({Avatar(160).As(game.playerAvatarIconGame), NameLabel().As(game.nameLabel)}, 40).Grow(),
                   Row(stars, 12),
                   Row({corner}).Justify(Alignment::End).Grow(),
               },
               40)
        .Padding(Insets::Symmetric(76, 0))
        .Height(160);
}

Node Counter(std::string caption, Ref<Text>& value) {
    return Column({Label(std::move(caption), {{60, FontWeight::SemiBold, 5}, kMutedOnFelt, TextAlign::Center}),
                   Label("", kTitle.Sized(124).Centered()).Height(148).As(value)},
                  0);
}

Node CountdownBar(GameManager& game) {
    Node bar = ProgressBar(16, kHollow).As(game.timerProgressBar);
    // `ProgressBar` makes pills of its track and fill; this bar runs along the strip's edge, so
    // both get square ends.
    for (Image* image : bar->GetAllInChildren<Image>(true)) image->SetRadius(0);
    return bar;
}

}  // namespace

Node ScoreStrip(const Table& table) {
    GameManager& game = table.game;
    const Node counters = EvenRow(
        {Counter("SCORE", game._scoreLabel), Counter("TIME", game._timeLabel), Counter("MOVES", game._stepsLabel)}, 0);
    return Filled(Column({PlayerLine(table), counters}, 36), kShade, 0)
        .Padding({.top = 64})
        .Height(kStripHeight)
        .Along(Anchor::Top)
        .Child(CountdownBar(game).Along(Anchor::Bottom));
}

}  // namespace Solitaire::Scenes
