#pragma once

#include "service/velquin_connect.h"

namespace Solitaire::GUI {

using GameScripts::ServiceReply;

/// Base of the screens that load their content from the service. The client must exist before one is created.
class ApiCall : public Component {
public:
    static GameScripts::VelquinConnect& VqConnect();

    /// Subscribes to the client's generic replies. Overrides call this first.
    void OnCreate() override;

    virtual void OnPostDataComplete(const ServiceReply& /*reply*/) {}
    /// The reply, or the refusal, to this screen's own `GetData`.
    virtual void OnGetDataComplete(const ServiceReply& reply) = 0;
    virtual void SendRequest() = 0;
    virtual void PostRequest() {}
    /// Rebuilds the view from the screen's data.
    virtual void DisplayData() = 0;

    bool Loading = false;
    /// The rows shown before the latest load.
    int PrevCount = 0;
};

}  // namespace Solitaire::GUI
