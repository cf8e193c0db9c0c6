#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "cardgame/audio_controller.h"
#include "cardgame/deck.h"
#include "engine/result.h"
#include "engine/sprite.h"

class HandOrientationElement;

namespace Solitaire {
class ParticleEffect;
}

namespace Kestrune::Controller {

class AutoCompleteManager;
class GameManager;
class HintManager;
class UndoPerformer;

/// The table: its cards and piles, the deals, and what follows every move. A variant adds its rules.
///
/// It may be hidden at any moment. A card that is dragged or sliding then goes back to its pile, and auto-complete
/// waits until the table shows again. Deals and loads work on a hidden table too.
class CardLogic : public Component {
public:
    using AudioType = AudioController::AudioType;

    static constexpr int ChunkSize = 2;

    void OnCreate() override { InitializeSpacesDictionary(); }
    void OnFirstFrame() override { AudioCtrl = AudioController::Instance(); }
    void OnDisabled() override;

    virtual int CardNums() const = 0;
    /// Comes before the first deal or load.
    virtual void InitCardLogic();
    virtual void InitializeSpacesDictionary();
    /// Of the rule toggles, which a table may do without.
    virtual void SubscribeEvents() = 0;
    virtual void UnsubscribeEvents() = 0;
    /// Applies the rules chosen for the next game.
    virtual void OnNewGameStart() = 0;
    virtual void GenerateRandomCardNums();
    virtual void GenerateCardsFromString();
    /// Deals from the stock, which holds every card.
    virtual void InitDeckCards() = 0;
    virtual void InitAllDeckArray();
    /// Drops a card where it lies. Drags, taps and auto-complete all end here; the caller puts a refused card back.
    virtual void OnDragEnd(Card& card) = 0;
    virtual void OnClickPack() = 0;
    virtual void SetPackDeckBg();
    /// Whether the rules let `card` go to `target`, wherever it lies now.
    virtual bool AllowsMove(const Card& card, const Deck& target) const { return target.AcceptCard(card); }

    /// Deals the match's deal string. False, and nothing is dealt, unless it holds each card of the pack once.
    [[nodiscard]] bool Shuffle();
    /// Deals at random, or the last deal again; not while a card is moving.
    void Shuffle(bool bReplay);
    void RestoreInitialState();
    void InitSpecificCardNums(std::vector<int> numsArray) { CardNumberArray = std::move(numsArray); }
    static std::vector<std::string> GetChunks(std::string_view value, int chunkSize);
    /// The codes of a deal string, last first: slot 0 is dealt from its last code.
    static std::vector<std::string> DealCodes(std::string_view deal);
    /// The card number of each slot of a deal string, which must hold each of the `cards` cards exactly once.
    static Result<std::vector<int>> ReadDeal(std::string_view deal, int cards);

    /// Whether a card is being dragged or is sliding.
    bool IsCardMoving() const;
    /// The same, or auto-complete is playing. A busy table takes no drag, stock tap or undo.
    bool IsBusy() const;
    void ActionAfterEachStep();
    void CheckWinGame();
    void MoveFromWasteToPack();
    bool IsMoveWasMadeByUser() const { return _isUserMadeFirstMove; }
    void SetIsGameStarted(bool status) { IsGameStarted = status; }
    void WriteUndoState(bool isTemp);
    void SaveGameState(bool isTempState);

    void InitCardNodes();
    /// Applies `Orientation`.
    void SetHandOrientation();
    float DeckWidth() const { return _deckWidth; }
    float DeckHeight() const { return _deckHeight; }
    /// 0 for a distance that the variant does not have.
    float GetSpaceFromDictionary(DeckSpacesTypes type) const;
    const Sprite& LoadSprite(const std::string& path);
    /// After the player has chosen another back or set of fronts.
    void RepaintCards();
    void PlaySound(AudioType type) const;

    bool HighlightDraggable = true;
    /// From a deal or a load until that game ends.
    bool IsGameStarted = false;
    /// The last draw of three emptied the stock.
    bool IsNeedResetPack = false;
    HandOrientation Orientation = HandOrientation::RIGHT;
    /// Set by the card itself.
    Ref<Card> DraggedCard;

    /// A card's index here is its slot in a deal; the last slot is the top of the stock.
    Cards CardsArray;
    /// The card number that the last deal gave each slot.
    std::vector<int> CardNumberArray;
    /// The codes of the last deal string, last first.
    std::vector<std::string> stringChunks;
    Decks AceDeckArray, BottomDeckArray;
    /// Only Klondike has a waste.
    Ref<Deck> WasteDeck, PackDeck;
    /// Foundations, tableau, waste, stock, free cells: the order in which drops and hints try them.
    Decks AllDeckArray;

    /// As big as a card.
    Ref<SceneObject> CorrectlyDeck;
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec2, 4> Corners{};
    /// The height in the world below which no card of a tableau pile may reach.
    float TableauFloor = -kScreenSize.y / 2;
    Color DraggableColor, NondraggableColor;
    std::vector<Ref<HandOrientationElement>> DeckElements;
    std::map<DeckSpacesTypes, float> SpacesDict;
    std::unordered_map<std::string, Sprite> CachedSprtesDict;

    Ref<GameManager> GameManagerComponent;
    Ref<HintManager> HintManagerComponent;
    Ref<AutoCompleteManager> AutoCompleteComponent;
    Ref<UndoPerformer> UndoPerformerComponent;
    Ref<ParticleEffect> ParticleStars;
    Ref<AudioController> AudioCtrl;

protected:
    struct Drop {
        /// The first pile under the card that takes it.
        Deck* target = nullptr;
        /// A pile under the card did not take it.
        bool refused = false;
    };

    Drop FindDropTarget(const Card& card) const;
    /// Moves `card` and those above it, and lays out both piles.
    static void MoveCards(Card& card, Deck& target);
    void AppendToAllDecks(const Decks& decks, DeckType type);

private:
    void DealFromPack();

    float _deckWidth = 0, _deckHeight = 0;
    bool _isUserMadeFirstMove = false;
};

}  // namespace Kestrune::Controller
