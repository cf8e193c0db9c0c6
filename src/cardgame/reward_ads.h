#pragma once

#include "engine/component.h"
#include "service/kestrune.h"

namespace Kestrune::Model {
namespace Enum {

/// What the player is offered for watching a video.
enum class RewardAdsType { None, NoAds, GetUndo };

/// How a video ended without a reward.
enum class RewardAdsState { CLOSE, TOO_EARLY_CLOSE, DID_NOT_LOADED };

}  // namespace Enum

/// Tags a button with the reward that it leads to.
class AdsButtonType : public Component {
public:
    Enum::RewardAdsType Type = Enum::RewardAdsType::None;
};

}  // namespace Kestrune::Model
