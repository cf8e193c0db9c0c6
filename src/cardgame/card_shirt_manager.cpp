/*
 * Applies the player's choice of background, card back and card front. The saved choices are read
 * on creation and applied on the first frame through the same three setters that the buttons call.
 * Each setter records the choice first and then updates the buttons' display and the picture
 * itself.
 */
#include "cardgame/card_shirt_manager.h"

#include "cardgame/card_logic.h"
#include "cardgame/public.h"
#include "engine/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace Kestrune::Controller {

void CardShirtManager::OnCreate() {
    MonoSingletonGeneric::OnCreate();
    InitializeButtons();
    SetImageObjects();
    GetSettings();
}

void CardShirtManager::OnFirstFrame() {
    // GetVisualSettings has replaced any name that Find does not know with the default. The
    // default must be among the elements, because the setter dereferences what Find returns.
    SetBackGround(BackgroundVisual.Find(BackgroundVisual.VisualName));
    SetShirtForCards(CardBackVisual.Find(CardBackVisual.VisualName));
    Log::Info("{}", CardFrontVisual.VisualName);
    SetFront(CardFrontVisual.Find(CardFrontVisual.VisualName));
}

void CardShirtManager::SetBackGround(Ref<VisualiseElement> element) {
    BackgroundVisual.Choose(*element);
    ActionWithAnimationForObjects(BackgroundVisual);
    GameBG->SetSprite(CLComponent->LoadSprite(Public::PATH_TO_BG_IN_RESOURCES + element->ElementName));
}

void CardShirtManager::SetShirtForCards(Ref<VisualiseElement> element) {
    // Must precede RepaintCards, since each card asks this manager for the current looks when it
    // works out its path.
    CardBackVisual.Choose(*element);
    ActionWithAnimationForObjects(CardBackVisual);
    CLComponent->RepaintCards();
}

void CardShirtManager::SetFront(Ref<VisualiseElement> element) {
    CardFrontVisual.Choose(*element);
    ActionWithAnimationForObjects(CardFrontVisual);
    CLComponent->RepaintCards();
}

void CardShirtManager::InitializeButtons() {
    const auto connect = [this](const GameVisual& visual, auto choose) {
        // Each handler is bound to its own element, so one setter serves all the buttons of a
        // visual.
        for (const auto& element : visual.Elements) element->Btn->onClick.Subscribe(Bind(this, choose, element));
    };
    connect(CardBackVisual, &CardShirtManager::SetShirtForCards);
    connect(BackgroundVisual, &CardShirtManager::SetBackGround);
    connect(CardFrontVisual, &CardShirtManager::SetFront);
}

void CardShirtManager::SetImageObjects() {
    for (GameVisual* visual : Visuals()) InitVisual(*visual);
}

void CardShirtManager::GetSettings() {
    for (GameVisual* visual : Visuals()) GetVisualSettings(*visual);
}

void CardShirtManager::GetVisualSettings(GameVisual& visual) {
    visual.LoadChoice();
    // Covers a saved name that matches no element, as well as a choice that was never made.
    if (!visual.Find(visual.VisualName)) visual.VisualName = visual.DefaultName;
}

void CardShirtManager::SetSettings() {
    // Refreshes only the display of the choices; it neither chooses anew nor repaints the cards.
    for (const GameVisual* visual : Visuals()) ActionWithAnimationForObjects(*visual);
}

}  // namespace Kestrune::Controller
