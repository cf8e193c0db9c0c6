/*
 * Builds the shop slide as a scrolling column of three shelves, one for each kind of goods. Each
 * shelf carries its own deck component with a group name, a tile container and a note for an empty
 * shelf, and adds itself to the shop's list of containers. Opening the slide starts the load
 * through ShopController, and the retry note repeats the same action.
 */
#include "scenes/card_visuals.h"
#include "scenes/lobby/account_slides.h"
#include "scenes/lobby/lists.h"
#include "scenes/lobby/lobby.h"
#include "scenes/lobby/lobby_widgets.h"
#include "scenes/widgets/inputs.h"
#include "screens/profile/shop_controller.h"

namespace Solitaire::Scenes {
namespace {

using namespace Theme;
using GUI::ShopController;

constexpr int kTilesAcross = 3;
// Takes both margins and the gaps between tiles from the screen's width and splits the rest. With
// a width of 2000, margins of 100 and gaps of 40 it would be (2000 - 200 - 80) / 3, about 573.
constexpr float kTileWidth = (kScreenSize.x - 2 * kMargin - (kTilesAcross - 1) * kGap) / kTilesAcross;
constexpr float kTileHeight = 740;
constexpr float kShapeHeight = 440;

/// The service sends no pictures, so each item shows a plain shape of its shelf's kind beside its price.
using Shape = std::function<Node()>;

Node TableShape() {
    // The height is fixed and the width follows from the aspect, so the shape keeps the
    // proportions of the real previews: an aspect of 0.5 would give 220 by 440.
    return Box(kLine, 28).Size(kShapeHeight * kBackgrounds.previewAspect, kShapeHeight);
}

Node CardShape() {
    return Box(kLine, 40).Size(kShapeHeight * kCardBacks.previewAspect, kShapeHeight);
}

Node MerchandiseShape() {
    return Box(kLine, kRound).Size(380, 380);
}

// The shape is a function and not a finished node, so that each tile gets a node of its own. The
// index is there because Rows passes one.
Node ItemTile(const Shape& shape, int /*index*/) {
    const Node tile = Panel({}, 24).Padding(Insets::Symmetric(24, 56)).Size(kTileWidth, kTileHeight);
    const Node price = Label("", kHeading).As(tile.Add<GUI::ShopItemData>().priceField);
    return tile.Children({
        Column({shape()}).Justify(Alignment::Center).Grow(),
        Row({Icon("gem", kAction, 88), price}, 16).Justify(Alignment::Center),
    });
}

template <class Deck>
Node Shelf(ShopController& shop, std::string group, std::string title, Shape shape) {
    const Node shelf = Column({SectionLabel(std::move(title))}, 40);
    auto& deck = shelf.Add<Deck>();
    deck.itemGroup = std::move(group);
    // Binding the shape leaves a function of the index alone, which is what Rows calls for a tile.
    const Node tiles = Rows(std::bind_front(ItemTile, std::move(shape)), kTileHeight).As(deck.container);
    // This has to follow the As call above, which is what sets deck.container.
    deck.container->columns = kTilesAcross;
    // Starts inactive, so an empty shelf is not announced before the deck has reason to show it.
    const Node nothing = Outlined(Row({Label("Nothing on this shelf yet", kBody)}).Justify(Alignment::Center));
    return shelf
        .Children({
            Column({tiles, nothing.Height(400).Inactive().As(deck.noItemsText)}, 0),
        })
        .AppendTo(shop.shopItemContainers);
}

}  // namespace

void AddShopSlide(Lobby& lobby) {
    const SlideFrame slide = lobby.AddSlide("shop", GUI::Tab::Store);
    auto& shop = slide.Add<ShopController>();
    shop.url = lobby.config.paths.shop;
    const Action load = Bind(shop, &ShopController::GetFirstData);
    slide.Slide().WhenOpened(load);

    // A braced list is evaluated from left to right, so the shelves enter shopItemContainers in
    // the order in which they appear on the screen.
    slide.SetPage("Shop",
                  Scrolling(Column(
                                {
                                    RetryNote("shop-retry", load).As(shop.load.failureNote),
                                    Shelf<GUI::BackgroundsDeck>(shop, "backgrounds", "BACKGROUNDS", TableShape),
                                    Shelf<GUI::CardBackDeck>(shop, "cardbacks", "CARD BACKS", CardShape),
                                    Shelf<GUI::MerchandiseDeck>(shop, "merchandise", "MERCHANDISE", MerchandiseShape),
                                },
                                40)
                                .Padding({.top = kGap})));
}

}  // namespace Solitaire::Scenes
