/*
 * Runs one list request at a time and remembers when it got no answer. The client's news that the
 * service has answered then triggers the stored reload, which is expected to come back through
 * `Start`.
 */
#include "screens/shell/list_load.h"

#include "screens/shell/api_call.h"
#include "screens/shell/failure_note.h"

namespace Solitaire::GUI {

void ListLoad::Watch(const Referable& owner, Action reload, bool membersOnly) {
    _owner = owner.GetLiveness();
    _reload = std::move(reload);
    _membersOnly = membersOnly;
    ApiCall::VqConnect().OnServiceAnswered.Subscribe(Bound{_owner, [this] { OnServiceAnswered(); }});
}

void ListLoad::Start(GameScripts::ServiceCall call, Action onFailure) {
    _call.Cancel();
    _unanswered = false;
    if (failureNote) failureNote->SetActive(false);
    _call = call.OnFailure(Bound{_owner, [this, onFailure](GameScripts::CallFailure failure) {
                                     using enum GameScripts::CallFailure;
                                     // Only these two mean that nothing was heard. After
                                     // `Unreadable`, for example, the flag stays false and no
                                     // reload follows by itself.
                                     _unanswered = failure == NoReply || failure == NotSent;
                                     for (const Ref<SceneObject>& note : emptyNotes) note->SetActive(false);
                                     if (failureNote) ShowFailure(*failureNote, failure);
                                     onFailure();
                                 }});
}

void ListLoad::OnServiceAnswered() {
    if (!_unanswered || _call.IsPending()) return;
    if (_membersOnly && !ApiCall::VqConnect().isAMember) return;
    // Cleared before the reload, so a reload that returns without calling `Start` is not run again
    // at the next answer.
    _unanswered = false;
    _reload();
}

}  // namespace Solitaire::GUI
