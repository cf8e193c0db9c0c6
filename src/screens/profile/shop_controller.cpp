/*
 * Loads the shop's items and files them on shelves by `itemGroup`. `Loading` tells whether a reply
 * is still awaited, and `DisplayData` rebuilds the shelves from the last items read.
 */
#include "screens/profile/shop_controller.h"

#include <algorithm>

namespace Solitaire::GUI {

void ShopController::OnCreate() {
    ApiCall::OnCreate();
    for (const Ref<ItemDeck>& shelf : shopItemContainers) load.emptyNotes.push_back(shelf->noItemsText);
    load.Watch(*this, Bind(this, &ShopController::SendRequest));
}

void ShopController::SendRequest() {
    load.Start(VqConnect().GetData(this, url), Bind(this, [this] { Loading = false; }));
    Loading = true;
}

void ShopController::OnGetDataComplete(const ServiceReply& reply) {
    // The exchange runs first, so `Loading` ends whether the reply succeeded or not, and a reply
    // that is no longer awaited is dropped.
    if (!std::exchange(Loading, false) || !reply.IsSuccess()) return;
    if (auto items = reply.Read<Kestrune::Model::SerializedData::AllShopItems>()) {
        data = std::move(*items);
        DisplayData();
    }
}

void ShopController::DisplayData() {
    if (!data.items.empty()) {
        // `AddItem` only appends, so without this a second load would show its items after the old
        // ones.
        for (const Ref<ItemDeck>& shelf : shopItemContainers) shelf->AllItems.clear();
        for (const ShopData& item : data.items) {
            const auto shelf = std::ranges::find(shopItemContainers, item.itemGroup, &ItemDeck::itemGroup);
            // An item whose group has no shelf is left out. If two shelves shared a group, the
            // first would take all its items.
            if (shelf != shopItemContainers.end()) (*shelf)->AddItem(item);
        }
    }
    // Even unchanged, a shelf says again whether it is empty, which a failed load left unsaid.
    for (const Ref<ItemDeck>& shelf : shopItemContainers) shelf->DisplayItems();
}

}  // namespace Solitaire::GUI
