#pragma once

#include "toolkit/sole_object.h"

namespace Solitaire::GameUtils {

/// The back key leads to the boot scene, and from there out of the game. It does nothing while a scene is loading, and
/// is offered first to an open pop-up window and then to the scene.
class BackButton : public SoleObject<BackButton> {
public:
    void OnFirstFrame() override;
    void OnEveryFrame() override;

    /// For the active scene to set; it lapses with its receiver. Setting the argument claims the key, and leaving it
    /// lets the scene be left:
    ///
    ///     BackButton::Instance()->onBackKey = Bind(game, [game](bool& claimed) { claimed = game->OnBackKey(); });
    Callback<bool&> onBackKey;
    /// Leaves the key to the system, which closes the application.
    bool defaultBehavior = false;
};

/// Quits on the back key, or from a button.
class ApplicationQuit : public Component {
public:
    void OnEveryFrame() override;
    void Quit();
};

}  // namespace Solitaire::GameUtils
