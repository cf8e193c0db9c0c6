#pragma once

#include "engine/component.h"
#include "service/kestrune.h"

namespace Kestrune::Controller {

class GameManager;

/// Remembers whether the player has been through the tutorial.
class TutorialManager : public Component {
public:
    static constexpr const char* FIRST_PLAY = "FirstPlay";

    void OnFirstFrame() override;

    void CloseTutorial();
    bool IsHasKey() const;

    /// Raised a moment after the table has opened, as long as the tutorial has never been closed.
    Event<> FirstPlay;
    Ref<GameManager> GameManagerComponent;
};

}  // namespace Kestrune::Controller
