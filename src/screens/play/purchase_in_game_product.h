#pragma once

#include "engine/component.h"

namespace Solitaire {

/// Spends from the local balance; the service does not hear of it.
class PurchaseInGameProduct : public Component {
public:
    /// The sign of `coins` is ignored.
    void Purchase(int coins);

    Event<> GoodPurchaseEvent, FailedPurchaseEvent;
};

}  // namespace Solitaire
