#pragma once

#include "service/velquin_connect.h"

namespace Solitaire::GameScripts {

/// Lets a control of the scene refresh the balance, as after a deposit.
class PaymentNotifications : public Component {
public:
    static VelquinConnect* VqConnect() { return VelquinConnect::Instance(); }

    void GetUserCoins() {
        if (VelquinConnect* client = VqConnect()) client->GetCoins();
    }
};

}  // namespace Solitaire::GameScripts
