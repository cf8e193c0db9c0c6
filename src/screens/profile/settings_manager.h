#pragma once

#include "cardgame/game_visual.h"

namespace Solitaire::GUI {

/// The lobby's choice of card fronts, which it stores where the tables read it.
class SettingsManager : public Component {
public:
    using GameVisual = Kestrune::Controller::GameVisual;

    void OnCreate() override;
    void OnFirstFrame() override;

    void InitVisual(GameVisual& visual) { visual.InitElements(); }
    void InitializeButtons() {}
    void GetSettings() { GetVisualSettings(CardFrontVisual); }
    void GetVisualSettings(GameVisual& visual);
    void SetFront(Ref<Kestrune::Controller::VisualiseElement> element);
    void ActionWithAnimationForObjects(const GameVisual& visual) { visual.MarkChoice(); }

    GameVisual CardFrontVisual;
};

}  // namespace Solitaire::GUI
