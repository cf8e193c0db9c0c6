#pragma once

#include <span>

namespace Kestrune::Controller {

/// Low is ace to six.
enum class CardHeight { Low, High };

/// Makes a shuffled pack kinder. Going down its last `slots` slots, which are dealt first, it trades each `unwanted`
/// card for the first card of the other height from the front. Every unwanted card met at either end costs one of
/// `budget`.
void EaseDeal(std::span<int> cardNumbers, CardHeight unwanted, int slots, int budget);

}  // namespace Kestrune::Controller
