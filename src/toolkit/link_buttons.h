#pragma once

#include <string>

#include "engine/component.h"

namespace Solitaire::GameUtils {

/// Opens a page or a mail; like the two below, it does nothing while its address is empty.
class OpenURLButton : public Component {
public:
    void Click();
    /// For a `URL` that is a mail address.
    void ClickMail();

    std::string URL;
};

/// Opens the game's page in the store.
class RateUsButton : public Component {
public:
    void Click();

    std::string ANDROID_RATE_URL;
    /// Not used: there is no such build.
    std::string IOS_RATE_URL;
};

/// Opens the support page.
class SupportButton : public Component {
public:
    void Click();

    std::string SUPPORT_URL;
};

}  // namespace Solitaire::GameUtils
