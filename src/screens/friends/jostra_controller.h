#pragma once

#include "toolkit/tabs.h"

namespace Solitaire::GUI::MyAccount {

/// The head-to-head view, on the root of its slide: the player's record against one friend.
class JostraController : public GameUtils::TabsService {
public:
    static inline Ref<JostraController> Instance;

    void OnCreate() override;
};

}  // namespace Solitaire::GUI::MyAccount
