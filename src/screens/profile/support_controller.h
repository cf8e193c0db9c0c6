#pragma once

#include <string>

#include "engine/ui/button.h"

namespace Solitaire {

/// The two ways to reach support. Either button may be absent.
class SupportController : public Component {
public:
    void OnFirstFrame() override;

    void RedirectToChat();
    void RedirectToMail();

    Ref<Button> chatButton, mailButton;
    std::string chatUrl, supportMail;
};

}  // namespace Solitaire
