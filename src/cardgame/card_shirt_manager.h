#pragma once

#include <array>
#include <string>

#include "cardgame/game_visual.h"
#include "toolkit/mono_singleton_generic.h"

namespace Kestrune::Controller {

class CardLogic;

/// The names of a card back and of a set of card fronts.
struct CardVisualData {
    std::string Back;
    std::string Front;
};

/// Applies the player's choice of background, card back and card fronts to the table.
class CardShirtManager : public MonoSingletonGeneric<CardShirtManager> {
public:
    void OnCreate() override;
    void OnFirstFrame() override;

    CardVisualData VisualData() const { return {CardBackVisual.VisualName, CardFrontVisual.VisualName}; }

    void SetBackGround(Ref<VisualiseElement> element);
    void SetShirtForCards(Ref<VisualiseElement> element);
    void SetFront(Ref<VisualiseElement> element);

    void InitializeButtons();
    void SetImageObjects();
    static void InitVisual(GameVisual& visual) { visual.InitElements(); }
    void GetSettings();
    /// A stored name that matches no tile gives way to the default, as no pictures go with it.
    static void GetVisualSettings(GameVisual& visual);
    void SetSettings();
    static void ActionWithAnimationForObjects(const GameVisual& visual) { visual.MarkChoice(); }

    GameVisual BackgroundVisual;
    GameVisual CardBackVisual;
    GameVisual CardFrontVisual;
    Ref<Image> GameBG;
    Ref<CardLogic> CLComponent;

private:
    std::array<GameVisual*, 3> Visuals() { return {&BackgroundVisual, &CardBackVisual, &CardFrontVisual}; }
};

}  // namespace Kestrune::Controller
