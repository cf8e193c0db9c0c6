#include "screens/shell/failure_note.h"

namespace Solitaire::GUI {

void ShowFailure(SceneObject& note, GameScripts::CallFailure failure) {
    if (auto* words = note.Get<FailureNote>()) {
        const bool unreadable = failure == GameScripts::CallFailure::Unreadable;
        words->unreadable->SetActive(unreadable);
        words->unanswered->SetActive(!unreadable);
    }
    note.SetActive(true);
}

}  // namespace Solitaire::GUI
