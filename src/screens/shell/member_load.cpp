/*
 * Subscribes before checking the present state, so a load runs for membership already held and for
 * membership gained later; leaving an account runs the forgetting action.
 */
#include "screens/shell/member_load.h"

#include "screens/shell/api_call.h"

namespace Solitaire::GUI {

void LoadForMembers(const Referable& owner, Action load) {
    GameScripts::VelquinConnect& client = ApiCall::VqConnect();
    client.OnMembershipChanged.Subscribe(Bind(owner, [load](bool isMember) {
        if (isMember) load();
    }));
    if (client.isAMember) load();
}

void WhenAccountIsLeft(const Action& forget) {
    ApiCall::VqConnect().OnLoggedOut.Subscribe(forget);
    ApiCall::VqConnect().OnAccountChanged.Subscribe(forget);
}

}  // namespace Solitaire::GUI
