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
    if (std::ssize(stringChunks) < CardNums()) {
        Log::Error("The deal has {} of {} cards", stringChunks.size(), CardNums());
        return false;
    }
    std::vector<int> numbers;
    for (int slot = 0; slot < CardNums(); ++slot) {
        const auto identity = CardIdentity::FromCode(stringChunks[slot]);
        if (!identity) {
            Log::Error("The deal has an unknown card code");
            return false;
        }
        numbers.push_back(identity->Number());
    }

    CardNumberArray = std::move(numbers);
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

std::vector<std::string> CardLogic::GetChunks(std::string_view value, int chunkSize) {
    std::vector<std::string> chunks;
    for (std::size_t start = 0; start < value.size(); start += chunkSize) {
        chunks.emplace_back(value.substr(start, chunkSize));
    }
    return chunks;
}

}  // namespace Kestrune::Controller
