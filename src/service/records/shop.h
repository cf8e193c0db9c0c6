#pragma once

#include <string>

#include "engine/json.h"
#include "service/kestrune.h"

namespace Kestrune::Model::SerializedData {

struct ShopData {
    int id = 0;
    std::string name, description;
    int price = 0;
    /// The shelf that holds the item.
    std::string itemGroup;
    JSON_FIELDS(id, name, description, price, itemGroup)
};

struct AllShopItems {
    Rows<ShopData> items;
    JSON_FIELDS(items)
};

}  // namespace Kestrune::Model::SerializedData

namespace Solitaire::GameScripts {

using VqShopItemResult = Kestrune::Model::SerializedData::ShopData;

}  // namespace Solitaire::GameScripts
