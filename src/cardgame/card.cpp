/*
 * Turns pointer events into drags and taps of a card, and finds the picture that fits its
 * identity. A drag runs from press to begin to move, and both of its endings meet in one method,
 * which clears the drag before the table judges the drop and the pile is laid out again. The
 * picture follows from the suit, the rank, the status and the chosen looks, so these must be set
 * before the card is repainted.
 */
#include "cardgame/card.h"

#include <array>

#include "cardgame/card_logic.h"
#include "cardgame/card_shirt_manager.h"
#include "cardgame/hint_manager.h"
#include "cardgame/public.h"
#include "engine/particle_effect.h"
#include "engine/scene_object.h"
#include "engine/ui/image.h"

namespace Kestrune::Controller {
namespace {

constexpr float kStarsDelay = 0.1f;
constexpr Vec2 kStarsOffset{0, -20};

constexpr std::array kSuitNames{Public::SpadeTextureName, Public::HeartTextureName, Public::ClubTextureName,
                                Public::DiamondTextureName};

std::string FacePath(const CardVisualData& looks, std::string_view suitName, int rank) {
    return fmt::format("{0}{1}/{2}{3}", Public::PATH_TO_CARD_FRONTS_IN_RESOURCES, looks.Front, suitName, rank);
}

std::string BackPath(const CardVisualData& looks) {
    return Public::PATH_TO_CARD_BACKS_IN_RESOURCES + looks.Back;
}

}  // namespace

void Card::OnFirstFrame() {
    IndexZ = Object().SiblingIndex();
}

void Card::OnPointerDown(const PointerEvent& event) {
    // Keeps the card from jumping to the pointer. A card at (100, 60) pressed at (110, 50) gives
    // (-10, 10), which OnDrag adds to each later pointer position.
    _grabOffset = Position() - event.position;
}

void Card::OnBeginDrag(const PointerEvent& /*event*/) {
    // A refused drag leaves _isDragging false, so OnDrag and FinishDrag ignore the rest of the
    // gesture.
    if (!IsDraggable || CardLogicComponent->IsBusy()) return;
    _isDragging = true;
    CardLogicComponent->DraggedCard = this;
    // Read before SetCardsToTop, because FinishDrag puts the card back at this index.
    IndexZ = Object().SiblingIndex();
    Deck->SetCardsToTop(*this);

    SceneObject& stars = CardLogicComponent->ParticleStars->Object();
    stars.SetParent(Object());
    stars.SetSiblingIndex(0);
    stars.SetLocalPosition(kStarsOffset);
    _particleRoutine = StartRoutine(ActivateParticle());
}

void Card::OnDrag(const PointerEvent& event) {
    if (!_isDragging) return;
    const Vec2 position = event.position + _grabOffset;
    Deck->SetPositionFromCard(*this, position.x, position.y);
}

void Card::OnEndDrag(const PointerEvent& /*event*/) {
    FinishDrag(true);
}

void Card::OnCancelDrag() {
    FinishDrag(false);
}

void Card::FinishDrag(bool drop) {
    // Clears the flag and tests it in one step, so a drag ends once, and the end of a refused drag
    // does nothing.
    if (!std::exchange(_isDragging, false)) return;
    // Cleared before OnDragEnd, so that this drag no longer makes the table count as moving while
    // the drop is handled.
    CardLogicComponent->DraggedCard = nullptr;
    Object().SetSiblingIndex(IndexZ);
    // A drag shorter than kStarsDelay still has the routine waiting, and the stars would otherwise
    // start after the drop.
    _particleRoutine.Stop();
    CardLogicComponent->ParticleStars->Stop();
    if (drop) CardLogicComponent->OnDragEnd(*this);
    // Deck is read after the drop, so this lays out the pile that holds the card now. After a
    // refusal or a cancel that is the old pile, and the card slides or jumps back there.
    Deck->UpdateCardsPosition(false);
}

Routine Card::ActivateParticle() {
    co_await Seconds(kStarsDelay);
    CardLogicComponent->ParticleStars->Play();
}

void Card::OnPointerClick(const PointerEvent& event) {
    if (_isDragging || !Deck) return;
    if (Deck->IsStock()) {
        Deck->OnPointerClick(event);
    } else {
        OnTapToPlace();
    }
}

void Card::OnTapToPlace() {
    CardLogicComponent->HintManagerComponent->HintAndSetByClick(*this);
}

void Card::SetIdentity(CardIdentity identity) {
    CardType = identity.suit;
    Number = identity.rank;
    CardColor = identity.Color();
    cardCode = identity.Code();
}

void Card::Become(int cardNum, int suits, int cardStatus) {
    CardNumber = cardNum;
    // With fewer suits the identity repeats while CardNumber stays distinct: in a pack of one
    // suit, cards 0 and 13 are both the ace of spades.
    SetIdentity(CardIdentity::FromNumber(cardNum, suits));
    CardStatus = cardStatus;
    UpdateCardImg();
}

std::string Card::GetTexture() const {
    const CardVisualData looks = Ref(CardShirtManager::Instance())->VisualData();
    std::string face = FacePath(looks, GetTypeName(), Number);
    Log::Debug("{}", face);
    Log::Debug("{}", looks.Front);
    return IsFaceUp() ? std::move(face) : BackPath(looks);
}

std::string Card::GetTypeName() const {
    return CardType >= 0 && CardType < kSuitCount ? kSuitNames[CardType] : "";
}

void Card::SetBackgroundImg(const std::string& path) {
    // The path names the set and the card, so an equal path means an equal picture.
    if (path == _cachedSpritePath) return;
    _cachedSpritePath = path;
    BackgroundImage->SetSprite(CardLogicComponent->LoadSprite(path));
}

void Card::RestoreBackView() {
    CardStatus = kFaceDown;
    UpdateCardImg();
}

void Card::SetBackgroundColor(Color color) {
    BackgroundImage->SetColor(color);
}

void Card::PreparePictures() const {
    const CardVisualData looks = Ref(CardShirtManager::Instance())->VisualData();
    const auto prepare = [this](const std::string& path) {
        BackgroundImage->Prepare(CardLogicComponent->LoadSprite(path));
    };
    // Goes through 53 paths, the back and 4 times 13 faces, without touching _cachedSpritePath.
    prepare(BackPath(looks));
    for (const char* suitName : kSuitNames) {
        for (int rank = kAce; rank <= kKing; ++rank) prepare(FacePath(looks, suitName, rank));
    }
}

Vec2 Card::Position() const {
    return CardRect->WorldPosition();
}

void Card::SetPosition(Vec2 position) {
    CardRect->SetWorldPosition(position);
}

}  // namespace Kestrune::Controller
