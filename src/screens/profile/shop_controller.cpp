#include "screens/profile/shop_controller.h"

#include <algorithm>

#include "screens/shell/failure_note.h"

namespace Solitaire::GUI {

void ShopController::SendRequest() {
    failureText->SetActive(false);
    _load.Cancel();
    _load = VqConnect().GetData(this, url).OnFailure(Bind(this, &ShopController::OnLoadFailed));
    Loading = true;
}

void ShopController::OnLoadFailed(GameScripts::CallFailure failure) {
    Loading = false;
    ShowFailure(*failureText, failure);
}

void ShopController::OnGetDataComplete(const ServiceReply& reply) {
    if (!std::exchange(Loading, false) || !reply.IsSuccess()) return;
    if (auto items = reply.Read<Kestrune::Model::SerializedData::AllShopItems>()) {
        data = std::move(*items);
        DisplayData();
    }
}

void ShopController::DisplayData() {
    if (data.items.empty()) return;
    for (const Ref<ItemDeck>& shelf : shopItemContainers) shelf->AllItems.clear();
    for (const ShopData& item : data.items) {
        const auto shelf = std::ranges::find(shopItemContainers, item.itemGroup, &ItemDeck::itemGroup);
        if (shelf != shopItemContainers.end()) (*shelf)->AddItem(item);
    }
    for (const Ref<ItemDeck>& shelf : shopItemContainers) shelf->DisplayItems();
}

}  // namespace Solitaire::GUI
