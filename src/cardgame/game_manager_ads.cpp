/*
 * Runs the window that offers a reward video. A button handler stores which reward is wanted, the
 * offer text is set to match, and the window opens with one message at a time. A video that fails
 * swaps the offer for the reason, while an earned no-ads reward closes the window, puts the bottom
 * panel at offset 0 and hides the ads button.
 */
#include "cardgame/game_manager.h"
#include "engine/scene_object.h"
#include "engine/ui/text.h"

namespace Kestrune::Controller {

using Model::Enum::RewardAdsState;
using Model::Enum::RewardAdsType;

namespace {

constexpr const char* NoAdsInfoText =
    "DO YOU WANNA TO DEACTIVATE ALL ADS FOR THIS GAME SESSION? JUST WATCH LAST REWARD VIDEO AND INSTALL APP. THEN ADS "
    "WON'T DISTURB YOU AGAIN!";
constexpr const char* GetUndoAdsInfoText =
    "DO YOU WANNA TO GET FREE UNDO COUNTS? JUST WATCH REWARD VIDEO AND INSTALL APP. THEN UNDO WILL ADDED TO YOUR GAME "
    "SESSION!";

}  // namespace

void GameManager::OnClickNoAdsBtn() {
    _currentAdsType = RewardAdsType::NoAds;
    ShowAdsLayer();
}

void GameManager::OnClickGetUndoAdsBtn() {
    _currentAdsType = RewardAdsType::GetUndo;
    ShowAdsLayer();
}

void GameManager::ShowAdsLayer() {
    UpdateAdsInfoText(_currentAdsType);
    ShowAdsMessage(_adsInfoText);
}

void GameManager::UpdateAdsInfoText(RewardAdsType type) {
    if (type == RewardAdsType::GetUndo) _adsInfoText->SetText(GetUndoAdsInfoText);
    if (type == RewardAdsType::NoAds) _adsInfoText->SetText(NoAdsInfoText);
}

void GameManager::OnRewardActionState(RewardAdsState state, RewardAdsType /*type*/) {
    Ref<Text> message;
    if (state == RewardAdsState::DID_NOT_LOADED) message = _adsDidNotLoadText;
    if (state == RewardAdsState::TOO_EARLY_CLOSE) message = _adsClosedTooEarlyText;
    // The window closes first and comes back through ShowAdsMessage, so the text changes out of
    // sight. If it no longer takes input, nothing happens.
    ReplaceWindow(_adsLayer, Bind(this, &GameManager::ShowAdsMessage, message));
}

void GameManager::ShowAdsMessage(const Ref<Text>& message) {
    for (const Ref<Text>& text : {_adsInfoText, _adsDidNotLoadText, _adsClosedTooEarlyText}) {
        text->Object().SetActive(text == message);
    }
    // The offer is the one message that comes with a watch button; both failure texts hide it.
    _watchButton->SetActive(message == _adsInfoText);
    OpenWindow(_adsLayer);
}

void GameManager::OnNoAdsRewardedUser() {
    InitializeBottomPanel(0);
    OnClickAdsCloseBtn();
    if (AdsBtn) AdsBtn->SetActive(false);
}

void GameManager::InitializeBottomPanel(float offset) {
    bottomPanel->SetAnchoredPosition({0, offset});
}

}  // namespace Kestrune::Controller
