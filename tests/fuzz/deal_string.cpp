/*
 * Reads a deal string and, if it is accepted, checks that it holds 52 different cards and that the
 * codes of those cards read back as the same deal. A refused input ends the run quietly.
 */
#include <set>

#include "cardgame/card_logic.h"
#include "fuzz_target.h"

// The input is the deal string of a match, as the service sends it.
namespace {

using Kestrune::Controller::CardIdentity;
using Kestrune::Controller::CardLogic;

constexpr int kMatchCards = 52;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto numbers = CardLogic::ReadDeal(Solitaire::Fuzz::Text(data, size), kMatchCards);
    if (!numbers) return 0;
    Solitaire::Fuzz::Expect(numbers->size() == kMatchCards, "a deal fills every slot");
    Solitaire::Fuzz::Expect(std::set<int>(numbers->begin(), numbers->end()).size() == kMatchCards,
                            "a deal holds each card once");

    std::string codes;
    for (const int number : *numbers) {
        Solitaire::Fuzz::Expect(number >= 0 && number < kMatchCards, "a dealt card is one of the pack");
        // Each code goes in front, so the first card's code ends the string, and reading it must
        // give the old order.
        codes.insert(0, CardIdentity::FromNumber(number).Code());
    }
    const auto again = CardLogic::ReadDeal(codes, kMatchCards);
    Solitaire::Fuzz::Expect(again && *again == *numbers, "the dealt cards' codes deal the same again");
    return 0;
}
