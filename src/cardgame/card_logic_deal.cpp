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
    GenerateCardsFromString();
    const auto* player = GameScripts::MatchPlayer::Instance();
    Result<std::vector<int>> numbers = ReadDeal(player ? std::string_view(player->GetPlayID()) : "", CardNums());
    if (!numbers) {
        Log::Error("{}", numbers.Error());
        return false;
    }

    CardNumberArray = std::move(*numbers);
    for (int slot = 0; slot < CardNums(); ++slot) CardsArray[slot]->InitWithString(stringChunks[slot]);
    DealFromPack();
    return true;
}

void CardLogic::Shuffle(bool bReplay) {
    if (IsCardMoving()) return;
    AutoCompleteComponent->StopAutoComplete();
    HintManagerComponent->IsHintWasUsed = false;
    IsNeedResetPack = false;
    GameManagerComponent->InitMenuView(false);
    RestoreInitialState();

    if (!bReplay) GenerateRandomCardNums();
    for (int slot = 0; slot < CardNums(); ++slot) CardsArray[slot]->InitWithNumber(CardNumberArray[slot]);
    DealFromPack();
}

void CardLogic::DealFromPack() {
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
        std::swap(CardNumberArray[slot], CardNumberArray[Host().random.Range(slot, CardNums())]);
    }
}

void CardLogic::GenerateCardsFromString() {
    const auto* player = GameScripts::MatchPlayer::Instance();
    stringChunks = GetChunks(player ? std::string_view(player->GetPlayID()) : "", ChunkSize);
    std::ranges::reverse(stringChunks);
}

Result<std::vector<int>> CardLogic::ReadDeal(std::string_view deal, int cards) {
    std::vector<std::string> codes = GetChunks(deal, ChunkSize);
    if (std::ssize(codes) < cards) return Failure{fmt::format("The deal has {} of {} cards", codes.size(), cards)};
    std::ranges::reverse(codes);
    std::vector<int> numbers;
    for (int slot = 0; slot < cards; ++slot) {
        const auto identity = CardIdentity::FromCode(codes[slot]);
        if (!identity) return Failure{"The deal has an unknown card code"};
        numbers.push_back(identity->Number());
    }
    return numbers;
}

std::vector<std::string> CardLogic::GetChunks(std::string_view value, int chunkSize) {
    std::vector<std::string> chunks;
    for (std::size_t start = 0; start < value.size(); start += chunkSize) {
        chunks.emplace_back(value.substr(start, chunkSize));
    }
    return chunks;
}

}  // namespace Kestrune::Controller
