#pragma once

#include "engine/scene_object.h"
#include "service/service_call.h"

namespace Solitaire::GUI {

/// The note of a load that has failed, which has words for each way: a reply that could not be read is no lost
/// connection, and neither is a game that has no service; the note must not say they are.
class FailureNote : public Component {
public:
    /// Shown for a reply that came but could not be read, for a game without a service, and for every other failure.
    Ref<SceneObject> unreadable, noService, unanswered;
};

/// Shows `note`, in the words of its `FailureNote` for `failure` where it has one.
void ShowFailure(SceneObject& note, GameScripts::CallFailure failure);

}  // namespace Solitaire::GUI
