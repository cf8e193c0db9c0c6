/*
 * Carries an amount from an option button to the confirmation slide, and from there opens the
 * deposit page. `DepositOptions` reads its amount from its own label, the controller passes it on
 * through an event, and `DepositValidationController` writes it into two texts.
 */
#include "screens/play/deposit_money.h"

#include <charconv>

#include "engine/host/crypto.h"
#include "engine/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "screens/shell/api_call.h"
#include "screens/shell/gui_slider.h"

namespace Solitaire::GUI::DepositMoney {

void DepositMoneyController::OnFirstFrame() {
    buttonDeposit->onClick.Subscribe(Bind(this, &DepositMoneyController::OnClickDeposit));
}

void DepositMoneyController::SelectDepositAmount(int depositAmount) {
    Log::Info("{}", depositAmount);
    // Raised before the slide is shown, so that the slide does not open with the amount chosen
    // before.
    OnSelectedAmountToDeposit(depositAmount);
    GuiSlider::Instance()->ShowGuiSlide(depositConfirmationSlide);
}

void DepositMoneyController::OnClickDeposit() {
    // A true result is not final: `OnNoBrowser` can still be called later, and then swaps the
    // notice.
    if (ApiCall::VqConnect().DepositMoney(Bind(this, &DepositMoneyController::OnNoBrowser))) {
        GuiSlider::Instance()->ShowTopupNotification();
    } else {
        GuiSlider::Instance()->ShowNoBrowserNotice();
    }
}

void DepositMoneyController::OnNoBrowser() {
    GuiSlider::Instance()->HideTopupNotification();
    GuiSlider::Instance()->ShowNoBrowserNotice();
}

std::string DepositMoneyController::Base64Encode(std::string_view plainText) {
    return Host().crypto.EncodeBase64(plainText);
}

void DepositOptions::OnFirstFrame() {
    button->onClick.Subscribe(Bind(this, &DepositOptions::OnClickDeposit));
    const std::string& label = depositAmountField->GetText();
    const char* const end = label.data() + label.size();
    const auto [stop, error] = std::from_chars(label.data(), end, _depositAmount);
    // The whole label must be digits that fit an int: "25" passes, while "25.50" stops at the
    // point, and "$25" or an empty label fails at the start.
    if (error == std::errc() && stop == end) return;
    Log::Error("The deposit amount \"{}\" is not a whole number", label);
    button->SetInteractable(false);
}

void DepositOptions::OnClickDeposit() {
    DepositMoneyController::Instance()->SelectDepositAmount(_depositAmount);
}

void DepositValidationController::OnFirstFrame() {
    DepositMoneyController::Instance()->OnSelectedAmountToDeposit.Subscribe(
        Bind(this, &DepositValidationController::DisplayDepositAmount));
    // The button needs at least one child, since `front()` of an empty list is undefined.
    _depositAmountButtonField = depositButton->Object().Children().front()->Get<Text>();
}

void DepositValidationController::DisplayDepositAmount(int amount) {
    Log::Info("Amount {}", amount);
    depositAmountField->SetText(std::to_string(amount));
    _depositAmountButtonField->SetText(std::to_string(amount));
}

}  // namespace Solitaire::GUI::DepositMoney
