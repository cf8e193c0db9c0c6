#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "screens/shell/gui_slide.h"

namespace Solitaire {
class FindGameController;
}

namespace Solitaire::GUI::PlayForMoney {

class PlayForMoneyData;

/// The chooser of paid tiers, on the root of its slide. A tier is played against a stranger or taken to the friends
/// list; in challenge mode, which ends when the chooser is left by any route, it is the stake for a friend already
/// chosen.
class PlayForMoneyController : public Component {
public:
    void OnCreate() override;
    void OnFirstFrame() override;

    /// Opens the chooser in challenge mode: as a pop-up over a result, or else as the current slide.
    void ChallengeFriend(bool fromNotification);
    void ShowSlide();
    void SendFindGameRequest(const std::string& gameType);
    void RedirectToFriends(const std::string& gameType);
    void InvokeChallengeFriend(const std::string& gameType);
    /// The back button.
    void OnClick();
    void DisableOrEnableAllChallengeButtons(bool status);
    void DisableOrEnableAllPlayButtons(bool status);

    Ref<FindGameController> findGameController;
    std::vector<Ref<PlayForMoneyData>> gameTypes;
    Ref<Button> backButton;
    bool isChallengingFriend = false;
    bool isFromGameResults = false;

    /// The tier chosen in challenge mode.
    Event<const std::string&> OnChallengeFriend;
    /// To be bound to the friends hub's `FindPlayerToSendChallenge` and `ShowSlide`.
    Callback<const std::string&> findPlayerToSendChallenge;
    Action showFriends;
    /// Challenge mode has begun or ended.
    Event<bool> OnModeChanged;

private:
    void SetChallengeMode(bool challenging, bool fromResults);

    Ref<GuiSlide> _guiSlide;
};

/// One tier's row, somewhere below the chooser. Either button may be missing.
class PlayForMoneyData : public Component {
public:
    void OnFirstFrame() override;

    void OnClickPlay();
    void OnClickChallenge();
    /// Shows or hides the object that holds the play button.
    void DisableOrEnablePlayButton(bool status);
    /// Makes the challenge button usable or not.
    void DisableChallengeButton(bool status);

    Ref<PlayForMoneyController> controller;
    std::string gameType;
    Ref<Button> buttonPlay, buttonChallenge;
};

}  // namespace Solitaire::GUI::PlayForMoney
