/*
 * Deals a game, either from the match's deal string or from random or repeated numbers. Both ways
 * give each slot's card its identity and then share the same last step, which stacks the whole
 * pack on the stock and lets the variant deal from it. CardNumberArray keeps the numbers of the
 * last deal, so that it can be dealt again.
 */
#include <algorithm>
#include <numeric>

#include "cardgame/auto_complete_manager.h"
#include "cardgame/card_logic.h"
#include "cardgame/game_manager.h"
#include "cardgame/hint_manager.h"
#include "engine/host/random.h"
#include "engine/log.h"
#include "service/match_player.h"

namespace Kestrune::Controller {

bool CardLogic::Shuffle() {
    const auto* player = GameScripts::MatchPlayer::Instance();
    Result<std::vector<int>> numbers = ReadDeal(player ? std::string_view(player->GetPlayID()) : "", CardNums());
    // ReadDeal changes nothing on the table, so a refused string leaves the cards and the last
    // deal as they were.
    if (!numbers) {
        Log::Error("{}", numbers.Error());
        return false;
    }

    GenerateCardsFromString();
    CardNumberArray = std::move(*numbers);
    for (int slot = 0; slot < CardNums(); ++slot) CardsArray[slot]->InitWithString(stringChunks[slot]);
    DealFromPack();
    return true;
}

void CardLogic::Shuffle(bool bReplay) {
    // Tests for a moving card rather than a busy table, since auto-complete is stopped just below.
    if (IsCardMoving()) return;
    AutoCompleteComponent->StopAutoComplete();
    HintManagerComponent->IsHintWasUsed = false;
    IsNeedResetPack = false;
    GameManagerComponent->InitMenuView(false);
    RestoreInitialState();

    // A replay reuses CardNumberArray, which must already hold a number for every slot.
    if (!bReplay) GenerateRandomCardNums();
    for (int slot = 0; slot < CardNums(); ++slot) CardsArray[slot]->InitWithNumber(CardNumberArray[slot]);
    DealFromPack();
}

void CardLogic::DealFromPack() {
    // Slots are pushed in order, which leaves the last one on top, where InitDeckCards starts.
    PackDeck->PushCardArray(CardsArray, true, kFaceUp);
    InitDeckCards();
    SetPackDeckBg();
    HintManagerComponent->UpdateAvailableForDragCards(false);
    IsGameStarted = true;
}

void CardLogic::RestoreInitialState() {
    for (const auto& deck : AllDeckArray) deck->RestoreInitialState();
}

void CardLogic::GenerateRandomCardNums() {
    CardNumberArray.resize(CardNums());
    std::iota(CardNumberArray.begin(), CardNumberArray.end(), 0);
    for (int slot = 0; slot < CardNums(); ++slot) {
        // Swaps each slot with a random one from itself onwards, so every number stays in the
        // array exactly once. If slot 0 of 0 1 2 3 draws slot 2, the result is 2 1 0 3, and slot 0
        // is settled.
        std::swap(CardNumberArray[slot], CardNumberArray[Host().random.Range(slot, CardNums())]);
    }
}

void CardLogic::GenerateCardsFromString() {
    const auto* player = GameScripts::MatchPlayer::Instance();
    stringChunks = DealCodes(player ? std::string_view(player->GetPlayID()) : "");
}

std::vector<std::string> CardLogic::DealCodes(std::string_view deal) {
    std::vector<std::string> codes = GetChunks(deal, ChunkSize);
    // The string "c4d0" splits into c4 and d0 and comes out as d0, c4, so slot 0 gets d0.
    std::ranges::reverse(codes);
    return codes;
}

Result<std::vector<int>> CardLogic::ReadDeal(std::string_view deal, int cards) {
    // The length is checked before anything is split, so that a long string costs nothing and half a code, or a
    // code more, is refused rather than dealt.
    if (std::ssize(deal) != std::ptrdiff_t{cards} * ChunkSize) {
        return Failure{
            fmt::format("The deal has {} characters, not the {} of {} cards", deal.size(), cards * ChunkSize, cards)};
    }
    std::vector<int> numbers;
    std::vector<bool> dealt(cards);
    for (const std::string& code : DealCodes(deal)) {
        const auto identity = CardIdentity::FromCode(code);
        // An unknown code becomes `cards`, one past the last number, so the next test refuses it
        // together with known cards outside a smaller pack.
        const int number = identity ? identity->Number() : cards;
        if (number >= cards) return Failure{"The deal has an unknown card code"};
        if (dealt[number]) return Failure{"The deal holds a card twice"};
        dealt[number] = true;
        numbers.push_back(number);
    }
    // The right count, no number out of range and none twice together mean that each card is there
    // once.
    return numbers;
}

std::vector<std::string> CardLogic::GetChunks(std::string_view value, int chunkSize) {
    std::vector<std::string> chunks;
    // `chunkSize` must be above 0, or the loop would not advance. A remainder becomes a shorter
    // last chunk: "abc" by 2 gives "ab" and "c".
    for (std::size_t start = 0; start < value.size(); start += chunkSize) {
        chunks.emplace_back(value.substr(start, chunkSize));
    }
    return chunks;
}

}  // namespace Kestrune::Controller
