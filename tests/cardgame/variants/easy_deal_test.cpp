/*
 * Runs EaseDeal over small decks, given as plain numbers, and compares the order it leaves them
 * in.
 */
#include "cardgame/variants/easy_deal.h"

#include <gtest/gtest.h>

namespace Kestrune::Controller {
namespace {

TEST(EaseDeal, TradesUnwantedCardsAwayFromTheBackWithinItsBudget) {
    using enum CardHeight;
    // Numbers up to 5 are low, and so are 13 to 18.
    const struct {
        const char* what;
        CardHeight unwanted;
        // Slots are counted from the end. In the first case 8 is high and trades with 0, the first
        // low card from the front; 5 may stay; 7 trades with 13. With a budget of 4 the second
        // trade no longer happens.
        int slots, budget;
        std::vector<int> before, after;
    } cases[] = {
        {"enough budget", High, 3, 16, {0, 6, 13, 7, 5, 8}, {8, 6, 7, 13, 5, 0}},
        {"only the last slots", High, 2, 16, {0, 6, 13, 7, 5, 8}, {8, 6, 13, 7, 5, 0}},
        {"passing high cards costs too", High, 3, 4, {0, 6, 13, 7, 5, 8}, {8, 6, 13, 7, 5, 0}},
        {"the last of the budget buys nothing", High, 3, 1, {0, 6, 13, 7, 5, 8}, {0, 6, 13, 7, 5, 8}},
        {"low cards unwanted", Low, 1, 25, {1, 9, 2}, {1, 2, 9}},
        {"nothing to trade for", High, 3, 99, {6, 7, 8}, {6, 7, 8}},
    };
    for (const auto& deal : cases) {
        std::vector<int> numbers = deal.before;
        EaseDeal(numbers, deal.unwanted, deal.slots, deal.budget);
        EXPECT_EQ(numbers, deal.after) << deal.what;
    }
}

}  // namespace
}  // namespace Kestrune::Controller
