#pragma once

#include "screens/shell/api_call.h"
#include "service/records/challenges.h"
#include "toolkit/tabs.h"

namespace Solitaire::GUI::MyAccount {

/// The challenges slide, on its root: those sent (the first tab) and those that wait for the player's answer.
class ChallengesController : public GameUtils::TabsService {
public:
    static inline Ref<ChallengesController> Instance;

    void OnCreate() override;
    void OnFirstFrame() override;

    void GetFirstData() { SendRequest(); }
    void SendRequest();
};

}  // namespace Solitaire::GUI::MyAccount
