/*
 * Fills a shelf with one tile for each stored item.
 */
#include "screens/profile/item_deck.h"

namespace Solitaire::GUI {

void ShopItemData::SetData(ShopData item) {
    data = std::move(item);
    DisplayData();
}

void ShopItemData::DisplayData() {
    priceField->SetText(std::to_string(data.price));
}

void ItemDeck::DisplayItems() {
    noItemsText->SetActive(AllItems.empty());
    // The tile receives its own copy, so clearing `AllItems` later leaves what the tile holds
    // intact.
    const auto fill = [this](ShopItemData& tile, int index) { tile.SetData(AllItems[index]); };
    container->Show<ShopItemData>(AllItems.size(), Bind(this, fill));
}

}  // namespace Solitaire::GUI
