/*
 * Prepares the table before the first deal and handles its looks afterwards. It ties the cards to
 * the table, lists and numbers the piles, measures the card for spacing, and places the piles for
 * the left or the right hand. Pictures are loaded once through a cache that the cards, the stock
 * and the background share.
 */
#include "cardgame/card_logic.h"
#include "cardgame/hand_orientation_element.h"
#include "cardgame/hint_manager.h"
#include "cardgame/public.h"
#include "cardgame/undo_performer.h"
#include "engine/particle_effect.h"
#include "engine/ui/image.h"

namespace Kestrune::Controller {
namespace {

constexpr const char* _packNone = "pack_deck_none";
constexpr const char* _packRotate = "pack_deck_rotate";

void CopyPlacement(const SceneObject& from, SceneObject& to) {
    to.SetAnchors(from.AnchorMin(), from.AnchorMax());
    to.SetPivot(from.Pivot());
    to.SetScale(from.Scale());
    to.SetAnchoredPosition(from.AnchoredPosition());
    to.SetSizeDelta(from.SizeDelta());
}

}  // namespace

void CardLogic::InitCardLogic() {
    InitCardNodes();
    // Must come before SetHandOrientation, which lays out the piles listed in AllDeckArray.
    InitAllDeckArray();
    SetHandOrientation();
    UndoPerformerComponent->ResetUndoStates();
    ParticleStars->Stop();
    // SetPackDeckBg shows this picture when the cards run out, and having it ready spares that
    // move a wait.
    PackDeck->_backgroundImage->Prepare(LoadSprite(Public::PATH_TO_DECKS_IN_RESOURCES + std::string(_packNone)));
}

void CardLogic::InitCardNodes() {
    for (int slot = 0; slot < CardNums(); ++slot) {
        Card& card = *CardsArray[slot];
        card.Object().SetParent(Object());
        // Set before InitWithNumber, since painting a card loads its sprite through this
        // reference.
        card.CardLogicComponent = this;
        card.InitWithNumber(slot);
    }
}

void CardLogic::InitAllDeckArray() {
    // Lets the method run again without listing a pile twice.
    AllDeckArray.clear();
    AppendToAllDecks(AceDeckArray, DeckType::DECK_TYPE_ACE);
    AppendToAllDecks(BottomDeckArray, DeckType::DECK_TYPE_BOTTOM);
    if (WasteDeck) AppendToAllDecks({WasteDeck}, DeckType::DECK_TYPE_WASTE);
    if (PackDeck) AppendToAllDecks({PackDeck}, DeckType::DECK_TYPE_PACK);
}

void CardLogic::AppendToAllDecks(const Decks& decks, DeckType type) {
    for (const auto& deck : decks) {
        deck->Type = type;
        // The number is the pile's index in AllDeckArray. Four foundations, seven tableau piles, a
        // waste and a stock get 0 to 3, 4 to 10, 11 and 12.
        deck->DeckNum = static_cast<int>(AllDeckArray.size());
        AllDeckArray.push_back(deck);
    }
}

void CardLogic::InitializeSpacesDictionary() {
    const Rect card = CorrectlyDeck->WorldRect();
    Corners = {card.min, card.PointAt(Anchor::TopLeft), card.max, card.PointAt(Anchor::BottomRight)};
    _deckWidth = card.Size().x;
    _deckHeight = card.Size().y;

    // A card 140 high shows 40 of an open card beneath the next one, and 20 of a closed one.
    const float opened = _deckHeight / 3.5f;
    SpacesDict = {{DeckSpacesTypes::DECK_SPACE_VERTICAL_BOTTOM_OPENED, opened},
                  {DeckSpacesTypes::DECK_SPACE_VERTICAL_BOTTOM_CLOSED, opened / 2}};
}

float CardLogic::GetSpaceFromDictionary(DeckSpacesTypes type) const {
    const auto found = SpacesDict.find(type);
    return found != SpacesDict.end() ? found->second : 0;
}

void CardLogic::SetHandOrientation() {
    for (const auto& element : DeckElements) {
        const bool right = Orientation == HandOrientation::RIGHT;
        CopyPlacement(right ? *element->RightTransformRef : *element->LeftTransformRef, *element->RectRoot);
    }
    // Follows the loop above, because the cards have to be laid out where their piles now stand.
    for (const auto& deck : AllDeckArray) deck->UpdateCardsPosition(false);
    HintManagerComponent->UpdateAvailableForDragCards(false);
}

void CardLogic::SetPackDeckBg() {
    // Cards in the waste count too, as they can go back to the stock when it is empty.
    const bool cardsLeft = PackDeck->HasCards() || (WasteDeck && WasteDeck->HasCards());
    PackDeck->SetBackgroundImg(cardsLeft ? _packRotate : _packNone);
}

const Sprite& CardLogic::LoadSprite(const std::string& path) {
    // One lookup both finds the path and makes room for a new one. The map does not move its
    // elements when it grows, so references returned earlier stay valid.
    const auto [entry, isNew] = CachedSprtesDict.try_emplace(path);
    if (isNew) entry->second = Sprite::Load(path);
    return entry->second;
}

void CardLogic::RepaintCards() {
    // A card whose path has not changed keeps its sprite, so new fronts leave the face-down cards
    // alone.
    for (const auto& card : CardsArray) card->UpdateCardImg();
    // All cards are of one size, so one of them can speak for the rest.
    CardsArray.front()->PreparePictures();
}

}  // namespace Kestrune::Controller
