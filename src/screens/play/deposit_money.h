#pragma once

#include <string>
#include <string_view>

#include "screens/shell/gui_slide.h"
#include "toolkit/mono_singleton_generic.h"

namespace Solitaire {
class Button;
class Text;
}  // namespace Solitaire

namespace Solitaire::GUI::DepositMoney {

/// Leads from an amount, by its confirmation, to the account site's deposit page. The amount is only shown; the
/// deposit itself is made on the site.
class DepositMoneyController : public MonoSingletonGeneric<DepositMoneyController> {
public:
    void OnFirstFrame() override;

    void SelectDepositAmount(int depositAmount);
    void OnClickDeposit();
    /// Says, in place of the notice to finish in the browser, that none could be opened.
    void OnNoBrowser();
    static std::string Base64Encode(std::string_view plainText);

    Event<int> OnSelectedAmountToDeposit;
    Ref<GuiSlide> depositOptionsSlide, depositConfirmationSlide;
    Ref<Button> buttonDeposit;
};

/// One amount's button. With a label that is no whole number it is logged and cannot be used.
class DepositOptions : public Component {
public:
    void OnFirstFrame() override;
    void OnClickDeposit();

    Ref<Text> depositAmountField;
    Ref<Button> button;

private:
    int _depositAmount = 0;
};

/// Shows the chosen amount on the confirmation slide.
class DepositValidationController : public Component {
public:
    void OnFirstFrame() override;
    void DisplayDepositAmount(int amount);

    Ref<Text> depositAmountField;
    /// Its first child is a text for the amount.
    Ref<Button> depositButton;

private:
    Ref<Text> _depositAmountButtonField;
};

}  // namespace Solitaire::GUI::DepositMoney
