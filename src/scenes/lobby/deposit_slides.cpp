/*
 * Builds the way to add money: a slide of fixed amounts, a slide to confirm, and the pop-ups
 * around a payment that takes place in the browser. One deposit controller, on the options slide,
 * holds both slides and the confirming button. As the game does not see the payment itself, it has
 * to ask for the new balance afterwards: Done starts a wait for a changed balance, then sends the
 * request. Home's balance and the navigator are used while building, so both must exist first.
 */
#include "engine/ui/layout_group.h"
#include "scenes/lobby/lobby.h"
#include "scenes/lobby/lobby_widgets.h"
#include "scenes/lobby/slides.h"
#include "scenes/widgets/pop_up.h"
#include "screens/play/coin_proc_anim.h"
#include "screens/play/coins_gui_controller.h"
#include "screens/play/deposit_money.h"
#include "service/match_player.h"
#include "service/payment_notifications.h"
#include "toolkit/windows/gui_controller.h"

namespace Solitaire::Scenes {
namespace {

using namespace Theme;
using namespace GUI::DepositMoney;
using GameScripts::MatchPlayer;
using GameScripts::PaymentNotifications;
using GameUtils::PopUpsController;

Node Coin(float size) {
    return Picture(Sprite("Sprites/Ui/coin"), size, size);
}

// The component is given the amount only as the label's text, so that text must stay a bare
// number. For 20 the label reads 20 and the control is named deposit-20; the money styling is put
// around the label, not into it.
Node AmountButton(int amount) {
    const Node label = Label(std::to_string(amount), kHeadline);
    const Node tile = Filled(LargeMoney(label).Justify(Alignment::Center));
    auto& option = tile.Add<DepositOptions>();
    label.As(option.depositAmountField);
    return Tappable(tile, "deposit-" + std::to_string(amount)).As(option.button);
}

Node AmountRow(int left, int right) {
    return EvenRow({AmountButton(left), AmountButton(right)}).Height(440);
}

void SetOptionsPage(const SlideFrame& slide) {
    // The controller needs no more than this label, so it is added to the slide and bound in one
    // step.
    const Node balance = Label("", kNumber).As(slide.Add<GUI::CoinsGUIController>().balanceAmountText);
    slide.SetPage("Add money", Column({
                                   FeltPanel(
                                       {
                                           Label("YOUR BALANCE", kOverline.Colored(kMutedOnFelt).Centered()),
                                           Row({Coin(160), balance}, 40).Justify(Alignment::Center),
                                       },
                                       24)
                                       .Padding(Insets::Symmetric(kMargin, 200)),
                                   SectionLabel("CHOOSE AN AMOUNT").Height(140),
                                   AmountRow(5, 10),
                                   AmountRow(20, 50),
                                   AmountRow(100, 200),
                                   Body("You pay on the account site, in your browser.").Height(200),
                               }));
}

void SetConfirmationPage(const SlideFrame& slide, DepositMoneyController& deposits) {
    auto& view = slide.Add<DepositValidationController>();
    // The view writes the amount into the button's first child, so the row runs from the right.
    const Node button = PrimaryButton("deposit-confirm", "").Child(Label("Deposit $", kHeading.Colored(kInk))).Gap(0);
    // The button's own empty label is child 0 and takes the amount; "Deposit $" is child 1.
    // Reversed, child 1 stands on the left, and with a gap of 0 an amount of 20 reads "Deposit
    // $20".
    button.Get<LayoutGroup>().reversed = true;
    // The one button is bound to two components: the view on this slide, which writes the amount,
    // and the deposit controller on the options slide.
    slide.SetPage("Confirm deposit",
                  AboveActions(
                      {
                          FeltPanel(
                              {
                                  Label("YOU ARE ADDING", kOverline.Colored(kMutedOnFelt).Centered()),
                                  Row({Coin(220), Label("", kNumber.Sized(300)).As(view.depositAmountField)}, 48)
                                      .Justify(Alignment::Center),
                              },
                              24)
                              .Padding(Insets::Symmetric(kMargin, 320)),
                          Body("The account site opens in your browser, where you confirm the amount and pay. Nothing "
                               "is charged here.")
                              .Height(480),
                      },
                      {button.As(view.depositButton).As(deposits.buttonDeposit)}),
                  {.back = OpenSlide(GUI::Slides::kDeposit)});
}

/// Coins that fly to home's balance when a deposit has arrived.
class DepositShower : public CoinProcAnim {
public:
    // The balance is both where the coins fly to and, through its parents, the way to find the
    // slide that must be open for them to show.
    explicit DepositShower(Ref<SceneObject> balance) {
        target = std::move(balance);
        coinTemplates = {[] { return Coin(140); }};
        coinsCount = 8;
        maxOffset = {320, 320};
        randomSpeed = 1;
        moveTime = 0.5f;
        ease = GameUtils::EaseAnim::EaseInCubic;
    }

    // Waits for the first balance that differs from the one held at this moment. With 50 before, a
    // report of 50 changes nothing and the wait goes on; 70 ends it and sends the coins flying; 40
    // ends it without coins.
    void AwaitDeposit() {
        MatchPlayer& player = *MatchPlayer::Instance();
        // Drops a wait left from an earlier press, so that pressing Done again leaves a single
        // subscription, which compares with the latest balance.
        player.LoadCoinsEvent.Unsubscribe(*this);
        player.LoadCoinsEvent.Subscribe(Bind(this, [this, &player, before = player.Coins](int coins, int /*stars*/) {
            // An unchanged balance means that the payment has not arrived yet, so the subscription
            // stays for a later report.
            if (coins == before) return;
            player.LoadCoinsEvent.Unsubscribe(*this);
            // The coins fly only while the balance's slide is active. If the player has moved on,
            // the wait still ends, and the coins do not fly later.
            if (coins > before && target->GetInParents<GUI::GuiSlide>()->GetIsActive()) MoveToTarget();
        }));
    }
};

void AddTopUpPopUp(Lobby& lobby) {
    const SlideFrame slide = lobby.AddPopUp(GUI::Slides::kTopupNotification);
    const Node coins = Node().With<DepositShower>(lobby.home.balance);
    // Hung on the lobby's root and not on the pop-up, because the wait and the flight go on after
    // the pop-up has closed.
    lobby.root.Child(coins);

    const Node done = PrimaryButton("topup-done", "Done", OpenSlide(GUI::Slides::kHome));
    Event<>& onDone = done.Get<Button>().onClick;
    // Comes before the request below, so that the old balance is noted and the subscription is in
    // place before a reply can change it.
    onDone.Subscribe(Bind(coins.Get<DepositShower>(), &DepositShower::AwaitDeposit));
    onDone.Subscribe(Bind(slide.Add<PaymentNotifications>(), &PaymentNotifications::GetUserCoins));
    slide.SetDialog(
        "Finish in your browser",
        Prompt(Emblem("wallet"), Body("Once you have paid there, come back and your new balance will show."),
               {
                   done,
                   TextButton("topup-close", "Close", Bind(lobby.navigator, &GUI::GuiSlider::HideTopupNotification),
                              kMuted),
               }));
}

/// Said instead of "Finish in your browser" when the desktop could not open the account site.
void AddNoBrowserPopUp(Lobby& lobby) {
    // The address is copied into the label while the pop-up is built, so the navigator's
    // registerUrl must be set by then. The line stays hidden until it is switched on through
    // registerUrlLine.
    const SlideFrame slide = lobby.AddPopUp(GUI::Slides::kNoBrowser);
    // Shown for the registration page alone, as the address of a deposit carries the player's token.
    const Node registerUrl = Column({Body("Or open this page in one yourself:"),
                                     Label(lobby.navigator.registerUrl, kStrong.Centered().Lines(3))},
                                    kGap / 3)
                                 .Inactive()
                                 .As(lobby.navigator.registerUrlLine);
    slide.SetDialog(
        "No browser could be opened",
        Prompt(
            Emblem("info", kMuted),
            Column({Body("The account site opens in a web browser. Set one up, then try again."), registerUrl}),
            {
                PrimaryButton("nobrowser-close", "Close", Bind(lobby.navigator, &GUI::GuiSlider::HideNoBrowserNotice)),
            }));
}

/// Follows the message that a tournament or beat-the-score game cannot be played.
Node LifeShopWindow() {
    const Node root("lifeshop");
    // Shared by both buttons, so that either choice closes the window.
    const Action close = Bind(root.Add<PopUpsController>(), &PopUpsController::Close);
    const Node deposit = PrimaryButton("lifeshop-deposit", "Add money", close);
    // Added to the closing action that the button already has, so one press leaves the window and
    // leads to the amounts.
    deposit.Get<Button>().onClick.Subscribe(OpenSlide(GUI::Slides::kDeposit));
    return PopUpWindow(
        root, Scrim(),
        DialogPanel(Title("Keep playing"), Prompt(Emblem("wallet"), Body("Top up your balance to play for prizes."),
                                                  {
                                                      deposit,
                                                      TextButton("lifeshop-close", "Not now", close, kMuted),
                                                  })));
}

}  // namespace

void AddDepositSlides(Lobby& lobby) {
    const SlideFrame options = lobby.AddSlide(GUI::Slides::kDeposit);
    const SlideFrame confirmation = lobby.AddSlide("depositconfirmation");
    // Both slides are made before this so that the controller can refer to each of them, and the
    // controller before the pages, as the confirmation page binds its button to it.
    auto& deposits = options.Add<DepositMoneyController>();
    options.As(deposits.depositOptionsSlide);
    confirmation.As(deposits.depositConfirmationSlide);

    SetOptionsPage(options);
    SetConfirmationPage(confirmation, deposits);
    AddTopUpPopUp(lobby);
    AddNoBrowserPopUp(lobby);
    // Registers the function that builds the window, not a finished window, under the name by
    // which it can be asked for. The pop-up controller must already exist here.
    GameUtils::GuiController::Instance()->AddPopUpTemplate({LifeShopWindow, "lifeshop"});
}

}  // namespace Solitaire::Scenes
