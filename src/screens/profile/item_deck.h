#pragma once

#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "screens/shell/row_list.h"
#include "service/records/shop.h"

namespace Solitaire::GUI {

using Kestrune::Model::SerializedData::ShopData;

/// One item on a shelf, of which only the price is shown.
class ShopItemData : public Component {
public:
    void SetData(ShopData item);
    void DisplayData();

    ShopData data;
    Ref<Text> priceField;
};

/// Base of a shelf of the shop, which holds the items of one group.
class ItemDeck : public Component {
public:
    virtual void DisplayItems();
    virtual void AddItem(ShopData item) { AllItems.push_back(std::move(item)); }

    std::vector<ShopData> AllItems;

    std::string itemGroup;
    /// Of `ShopItemData` tiles.
    Ref<RowList> container;
    /// Shown once a load has left the shelf empty.
    Ref<SceneObject> noItemsText;

protected:
    ItemDeck() = default;
};

class BackgroundsDeck : public ItemDeck {};
class CardBackDeck : public ItemDeck {};
class MerchandiseDeck : public ItemDeck {};

}  // namespace Solitaire::GUI
