#pragma once

#include <vector>

#include "engine/scene_object.h"
#include "service/service_call.h"

namespace Solitaire::GUI {

/// The request that fills a list, and the note that says it has failed. Only the latest counts, so a slow reply
/// cannot overwrite a newer one. A load that got no reply is made again, once, as soon as the service answers another
/// call; one that the service refused waits for the player.
class ListLoad {
public:
    /// Call once, from the screen that `owner` is, before the first `Start`. `reload` is its load; with `membersOnly`
    /// it is never run for a guest, whom it would send to the login slide.
    void Watch(const Referable& owner, Action reload, bool membersOnly = false);
    void Start(GameScripts::ServiceCall call, Action onFailure = {});
    bool IsPending() const { return _call.IsPending(); }
    void Cancel() { _call.Cancel(); }

    /// Shown from a failure until the next try, if there is one; the list keeps its rows.
    Ref<SceneObject> failureNote;
    /// What says that the list is empty, which a failure hides: nobody knows that any more.
    std::vector<Ref<SceneObject>> emptyNotes;

private:
    void OnServiceAnswered();

    GameScripts::ServiceCall _call;
    Liveness _owner;
    Action _reload;
    bool _membersOnly = false;
    bool _unanswered = false;
};

}  // namespace Solitaire::GUI
