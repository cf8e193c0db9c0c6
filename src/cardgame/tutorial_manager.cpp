/*
 * Raises the tutorial event shortly after the first frame unless a stored key exists; closing the
 * tutorial writes that key, whose presence counts, not its value.
 */
#include "cardgame/tutorial_manager.h"

#include "cardgame/game_manager.h"
#include "engine/host/settings_store.h"

namespace Kestrune::Controller {

void TutorialManager::OnFirstFrame() {
    Invoke(0.1f, Bind(this, [this] {
               if (!IsHasKey()) FirstPlay();
           }));
}

void TutorialManager::CloseTutorial() {
    Host().settings.SetInt(FIRST_PLAY, 1);
    GameManagerComponent->HideTutorialLayer();
}

bool TutorialManager::IsHasKey() const {
    return Host().settings.HasKey(FIRST_PLAY);
}

}  // namespace Kestrune::Controller
