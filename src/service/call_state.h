#pragma once

#include <string>
#include <utility>

#include "service/endpoint.h"
#include "service/service_call.h"

namespace Solitaire {
class SceneObject;
}

namespace Solitaire::GameScripts {

/// One request from its making to its end, shared by the client, the asker's `ServiceCall` and the `ServiceReply`.
struct CallState {
    /// Ends a pending call and tells the asker.
    void Fail(CallFailure failure) {
        if (std::exchange(pending, false)) onFailure(failure);
    }

    Endpoint endpoint;
    Callback<CallFailure> onFailure;
    /// The root of the scene that asked.
    Ref<SceneObject> scene;
    int accountEpoch = 0;
    /// Made in answer to a tap or a key, and not by the game itself.
    bool byPlayer = false;
    double madeAt = 0;
    double sentAt = 0;
    /// The token that it was last sent with, and that token's number in this run.
    std::string token;
    int tokenSerial = 0;
    bool refusedOnce = false;
    bool unreadable = false;
    bool pending = true;
};

}  // namespace Solitaire::GameScripts
