/*
 * Hands out the one service client and routes its two generic reply events to the virtual handlers
 * of each loading screen.
 */
#include "screens/shell/api_call.h"

namespace Solitaire::GUI {

GameScripts::VelquinConnect& ApiCall::VqConnect() {
    return *Ref(GameScripts::VelquinConnect::Instance());
}

void ApiCall::OnCreate() {
    VqConnect().OnGetDataRequestFinished.Subscribe(Bind(this, &ApiCall::OnGetDataComplete));
    VqConnect().OnPostDataRequestFinished.Subscribe(Bind(this, &ApiCall::OnPostDataComplete));
}

}  // namespace Solitaire::GUI
