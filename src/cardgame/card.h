#pragma once

#include <string>
#include <vector>

#include "cardgame/card_identity.h"
#include "cardgame/enums.h"
#include "engine/input_target.h"

namespace Solitaire {
class Image;
}

namespace Kestrune::Controller {

class CardLogic;
class Deck;

/// One playing card on the table: which card it is, the picture it shows, and what dragging and tapping it do.
/// Deals and undos hand the objects new identities, so an object does not stand for the same card for long.
class Card : public InputTarget {
public:
    void OnFirstFrame() override;

    void OnPointerDown(const PointerEvent& event) override;
    bool TakesDrags() const override { return true; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnCancelDrag() override;
    void OnPointerClick(const PointerEvent& event) override;
    /// The table shows and hides cards as they move, and a quick player taps one straight after another.
    bool TakesTapsAtOnce() const override { return true; }

    virtual void InitWithNumber(int cardNum) = 0;
    virtual void InitWithString(const std::string& /*cardString*/) {}
    virtual void OnTapToPlace();
    /// Sets the suit and the rank, and with them the colour and the code.
    void SetIdentity(CardIdentity identity);
    bool IsFaceUp() const { return CardStatus == kFaceUp; }

    /// The path of the picture that the card should show now.
    std::string GetTexture() const;
    std::string GetTypeName() const;
    void SetBackgroundImg(const std::string& path);
    void UpdateCardImg() { SetBackgroundImg(GetTexture()); }
    void RestoreBackView();
    void SetBackgroundColor(Color color);
    /// Has the renderer make ready every face of the chosen set, and the back, so that no move waits for a picture.
    void PreparePictures() const;

    /// In the world.
    Vec2 Position() const;
    void SetPosition(Vec2 position);

    /// The suit.
    int CardType = 0;
    /// The card's place in the variant's numbering.
    int CardNumber = 0;
    /// The rank.
    int Number = kAce;
    int CardStatus = kFaceDown;
    int CardColor = 0;
    std::string cardCode;
    bool IsDraggable = false;
    /// Its place in the drawing order before it was picked up.
    int IndexZ = 0;
    /// The pile that holds it, which keeps this up to date.
    Ref<Controller::Deck> Deck;

    Ref<CardLogic> CardLogicComponent;
    /// On a child object, so that the stars of a drag can go beneath it.
    Ref<Image> BackgroundImage;
    Ref<SceneObject> CardRect;

protected:
    /// Makes it card `cardNum` of a pack of so many suits.
    void Become(int cardNum, int suits, int cardStatus);

private:
    Routine ActivateParticle();
    void FinishDrag(bool drop);

    /// From the pointer to the card's centre, when it was pressed.
    Vec2 _grabOffset{0};
    bool _isDragging = false;
    RoutineHandle _particleRoutine;
    std::string _cachedSpritePath;
};

using Cards = std::vector<Ref<Card>>;

}  // namespace Kestrune::Controller
