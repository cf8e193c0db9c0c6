/*
 * Builds the piles, cards and components of one game variant and wires them to each other and to
 * the game. BuildBoard picks the function for the variant, which states the grid and makes a
 * BoardBuilder from the matching classes. The builder's constructor adds the tableau and the
 * cards, AddTopRow and AddPile add the other piles, and Finish connects everything and returns the
 * Board. Finish has to come last, as it relies on the piles that the variant's function has put
 * into the card logic's fields by then.
 */
#include "scenes/table/board.h"

#include "cardgame/auto_complete_manager.h"
#include "cardgame/game_manager.h"
#include "cardgame/hand_orientation_element.h"
#include "cardgame/variants/cards.h"
#include "cardgame/variants/freecell_card_logic.h"
#include "cardgame/variants/freecell_deck.h"
#include "cardgame/variants/hint_managers.h"
#include "cardgame/variants/klondike_card_logic.h"
#include "cardgame/variants/klondike_deck.h"
#include "cardgame/variants/spider_card_logic.h"
#include "cardgame/variants/spider_deck.h"
#include "cardgame/variants/undo_performers.h"
#include "engine/particle_effect.h"
#include "engine/ui/image.h"

namespace Solitaire::Scenes {
namespace {

using namespace Kestrune::Controller;

constexpr float kTopMargin = 68;
/// Between the top row and the tableau. Without it, a card that slides to the one would also be over the other.
constexpr float kRowGap = 112;
constexpr Color kStuckCardTint = Color::Hex(0xCCD3D8);

/// The tableau's columns, by which everything else is placed too. In whole pixels of the window as it opens.
struct Grid {
    int columns;
    // From centre to centre, so it has to exceed the card's width: 304 against 288 leaves 16
    // between Klondike's columns.
    float pitch;
    Vec2 cardSize;

    // Places are measured from the centre, with y upwards. Column 0 of seven at a pitch of 304
    // gives x = (0 - 3) * 304 = -912, and column 6 gives 912. The column may be a fraction, which
    // Spider needs for its tighter foundations.
    Vec2 InTopRow(float column) const {
        return {(column - static_cast<float>(columns - 1) / 2) * pitch,
                kScreenSize.y / 2 - kBoardTopInset - kTopMargin - cardSize.y / 2};
    }
    Vec2 InTableau(int column) const { return InTopRow(static_cast<float>(column)) - Vec2(0, cardSize.y + kRowGap); }
};

/// Piles side by side in the top row. Places and steps are in columns.
struct TopRow {
    const char* picture;
    int count;
    // The column of the first pile in each layout. Both run to the right from there, so four
    // foundations with 0 and 3 take columns 0 to 3 or 3 to 6.
    float rightHand, leftHand;
    float step = 1;
};

ParticleStyle DragStars(const Grid& grid) {
    return {.sprite = Sprite("Sprites/Icons/sparkle"),
            .colors = {Color::Hex(0xF5C04E), Color::Hex(0xFFF3CF)},
            .size = grid.cardSize.x / 4,
            .perSecond = 36,
            .speed = 420,
            .gravity = 500};
}

/// Puts together the board of one variant from that variant's classes.
template <class Logic, class Pile, class PlayingCard, class Hints, class Undo>
class BoardBuilder {
public:
    explicit BoardBuilder(const Grid& grid) : _grid(grid) {
        for (int column = 0; column < grid.columns; ++column) {
            _table.BottomDeckArray.push_back(AddPile("tableau", grid.InTableau(column)));
        }
        for (int slot = 0; slot < _table.CardNums(); ++slot) AddCard();
    }

    Logic& Table() const { return _table; }

    // Each pile starts at its right-hand place. Two empty nodes of a card's size mark both places
    // for the HandOrientationElement, which the card logic gets through DeckElements. The piles
    // are returned from left to right.
    Decks AddTopRow(const TopRow& row) {
        Decks piles;
        for (int i = 0; i < row.count; ++i) {
            const float shift = static_cast<float>(i) * row.step;
            const Vec2 right = _grid.InTopRow(row.rightHand + shift), left = _grid.InTopRow(row.leftHand + shift);
            SceneObject& pile = piles.emplace_back(AddPile(row.picture, right))->Object();
            auto& element = pile.Add<HandOrientationElement>();
            element.RectRoot = pile;
            _piles.Child(CardSized("right-hand", right).As(element.RightTransformRef));
            _piles.Child(CardSized("left-hand", left).As(element.LeftTransformRef));
            _table.DeckElements.push_back(element);
        }
        return piles;
    }

    Ref<Deck> AddPile(const char* picture, Vec2 place) {
        const Node node = CardSized(picture, place);
        Deck& pile = node.Add<Pile>();
        pile.CardLogicComponent = _table;
        pile._backgroundImage = node.Add<Image>(Sprite(std::string(Public::PATH_TO_DECKS_IN_RESOURCES) + picture));
        _piles.Child(node);
        return pile;
    }

    Board Finish(GameManager& game, std::string_view pileCodes = {}) {
        // The codes below are given by index in AllDeckArray, so this comes first. The loop stops
        // at the shorter of the two, and an empty string leaves each deckCode as it was.
        _table.InitAllDeckArray();
        for (std::size_t i = 0; i < std::min(pileCodes.size(), _table.AllDeckArray.size()); ++i) {
            _table.AllDeckArray[i]->deckCode = pileCodes[i];
        }

        HintManager& hints = _cards.Add<Hints>();
        UndoPerformer& undo = _cards.Add<Undo>();
        auto& autoComplete = _cards.Add<AutoCompleteManager>();
        // In the other mode it would play a match by itself.
        autoComplete.Mode = AutoCompleteMode::OnlyWhenAllDecksClear;

        game._cardLogic = hints._cardLogicComponent = undo._cardLogicComponent = _table;
        autoComplete.CardLogicComponent = _table;
        _table.HintManagerComponent = undo._hintComponent = autoComplete.HintComponent = hints;
        _table.AutoCompleteComponent = hints._autoCompleteComponent = autoComplete;
        _table.UndoPerformerComponent = game._undoPerformComponent = undo;
        _table.GameManagerComponent = undo._gameMgrComponent = game;

        _table.CorrectlyDeck = _table.BottomDeckArray.front()->Object();
        // With y = 0 in the middle, the screen's lower edge is at -kScreenSize.y / 2, and the
        // floor lies kBoardBottomInset above it.
        _table.TableauFloor = kBoardBottomInset - kScreenSize.y / 2;
        _table.NondraggableColor = kStuckCardTint;

        const Node stars = CardSized("stars").template With<ParticleEffect>(DragStars(_grid)).As(_table.ParticleStars);
        return {Node("board").Fill().Children({_piles, stars, _cards}), _table, hints, autoComplete, undo};
    }

private:
    Node CardSized(const char* name, Vec2 place = {}) const {
        return Node(name).Size(_grid.cardSize.x, _grid.cardSize.y).At(Anchor::Center, place);
    }

    /// It shows once a pile has it.
    void AddCard() {
        const Node node = CardSized("card").Inactive();
        Card& card = node.Add<PlayingCard>();
        card.CardLogicComponent = _table;
        _cards.Child(node.As(card.CardRect).Child(Node("picture").Fill().With<Image>().As(card.BackgroundImage)));
        _table.CardsArray.push_back(card);
    }

    Grid _grid;
    Node _piles = Node("piles").Fill();
    Node _cards = Node("cards").Fill();
    // Members are initialised in the order of their declaration, so this has to stay below _cards,
    // from which it takes the component.
    Logic& _table = _cards.Add<Logic>();
};

Board KlondikeBoard(GameManager& game, std::string_view pileCodes) {
    BoardBuilder<KlondikeCardLogic, KlondikeDeck, KlondikeCard, KlondikeHintManager, KlondikeUndoPerformer> board(
        {.columns = 7, .pitch = 304, .cardSize = {288, 416}});
    CardLogic& table = board.Table();
    // Right-handed, the foundations take columns 0 to 3, the waste 4 and the stock 6. Left-handed,
    // the stock takes 0, the waste 1 and the foundations 3 to 6. The column to the right of the
    // waste stays free in both.
    table.AceDeckArray = board.AddTopRow({"foundation", 4, 0, 3});
    table.WasteDeck = board.AddTopRow({"tableau", 1, 4, 1}).front();
    table.PackDeck = board.AddTopRow({"pack_deck_rotate", 1, 6, 0}).front();
    return board.Finish(game, pileCodes);
}

Board SpiderBoard(GameManager& game) {
    BoardBuilder<SpiderCardLogic, SpiderDeck, SpiderCard, SpiderHintManager, SpiderUndoPerformer> board(
        {.columns = 10, .pitch = 212, .cardSize = {200, 288}});
    // The stock's five stacks spread to its left, and the foundations move closer together to make room for them.
    constexpr float kClose = 204.f / 212;
    // In pixels from the centre of column 0: the foundations are 204 apart, so right-handed the
    // last is at 7 * 204 = 1428 and the stock at 9 * 212 = 1908, which leaves 280 between their
    // edges. Left-handed, 9 - 7 * kClose puts the last foundation on column 9 and the first at
    // 480, clear of the stock at 268.
    board.Table().AceDeckArray = board.AddTopRow({"tableau", 8, 0, 9 - 7 * kClose, kClose});
    board.Table().PackDeck = board.AddTopRow({"pack_deck_rotate", 1, 9, 268.f / 212}).front();
    return board.Finish(game);
}

Board FreecellBoard(GameManager& game) {
    BoardBuilder<FreecellCardLogic, FreecellDeck, FreecellCard, FreecellHintManager, FreecellUndoPerformer> board(
        {.columns = 8, .pitch = 268, .cardSize = {252, 364}});
    FreecellCardLogic& table = board.Table();
    table.AceDeckArray = board.AddTopRow({"foundation", 4, 0, 4});
    table.FreecellDeckArray = board.AddTopRow({"cell", 4, 4, 0});
    // This variant has no stock to play from, but PackDeck still refers to a pile. It is kept
    // inactive, and as it bypasses AddTopRow it has no places that depend on the hand.
    table.PackDeck = board.AddPile("pack_deck_none", {});
    table.PackDeck->Object().SetActive(false);
    return board.Finish(game);
}

}  // namespace

Board BuildBoard(Variant variant, GameManager& game, std::string_view pileCodes) {
    if (variant == Variant::Spider) return SpiderBoard(game);
    return variant == Variant::Freecell ? FreecellBoard(game) : KlondikeBoard(game, pileCodes);
}

}  // namespace Solitaire::Scenes
