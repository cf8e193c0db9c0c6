/*
 * Leaves just one of a note's three wordings on before showing the note itself; a note without a
 * `FailureNote` appears as it stands.
 */
#include "screens/shell/failure_note.h"

namespace Solitaire::GUI {

void ShowFailure(SceneObject& note, GameScripts::CallFailure failure) {
    if (auto* words = note.Get<FailureNote>()) {
        using enum GameScripts::CallFailure;
        words->unreadable->SetActive(failure == Unreadable);
        words->noService->SetActive(failure == NoService);
        words->unanswered->SetActive(failure != Unreadable && failure != NoService);
    }
    note.SetActive(true);
}

}  // namespace Solitaire::GUI
