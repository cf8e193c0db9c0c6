#pragma once

#include "engine/scene_object.h"
#include "screens/shell/failure_note.h"
#include "service/service_call.h"

namespace Solitaire::GUI::MyAccount {

/// The request that fills a list. Only the latest counts, so a slow reply cannot overwrite a newer one.
class ListLoad {
public:
    void Start(GameScripts::ServiceCall call, Action onFailure = {}) {
        _call.Cancel();
        failureNote->SetActive(false);
        _call = call.OnFailure(Bind(failureNote, [&note = *failureNote, onFailure](GameScripts::CallFailure failure) {
            ShowFailure(note, failure);
            onFailure();
        }));
    }

    /// Shown from a failure until the next try; the list keeps its rows.
    Ref<SceneObject> failureNote;

private:
    GameScripts::ServiceCall _call;
};

}  // namespace Solitaire::GUI::MyAccount
