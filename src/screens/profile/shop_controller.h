#pragma once

#include <string>
#include <vector>

#include "screens/profile/item_deck.h"
#include "screens/shell/api_call.h"
#include "screens/shell/list_load.h"

namespace Solitaire::GUI {

/// The shop's window: it files the service's items on the shelves of their groups. Nothing is bought here.
class ShopController : public ApiCall {
public:
    void OnCreate() override;
    void GetFirstData() { SendRequest(); }
    void SendRequest() override;
    void OnGetDataComplete(const ServiceReply& reply) override;
    /// Replaces what is on the shelves, unless `data` holds no item at all.
    void DisplayData() override;

    Kestrune::Model::SerializedData::AllShopItems data;

    std::string url;
    std::vector<Ref<ItemDeck>> shopItemContainers;
    ListLoad load;
};

}  // namespace Solitaire::GUI
