#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>

#include <unistd.h>

#include "app/config.h"
#include "cardgame/card_logic.h"
#include "cardgame/game_manager.h"
#include "cardgame/variants/undo_performers.h"
#include "drive/driver.h"
#include "drive/table.h"
#include "engine/engine.h"
#include "engine/host/settings_store.h"
#include "fuzz_target.h"

// The first byte picks the variant whose saved game the rest of the input is. What the check lets through is played
// on: the offline table offers it, loads it, gives hints, undoes, taps the top card of every pile, and saves the game
// as it leaves. The refusals are the saved_game target's. Under libFuzzer, half the mutations move cards about within a
// saved game that reads, so that more of them reach the table.
namespace {

using namespace Solitaire;
using namespace Kestrune::Controller;

constexpr int kBoot = 0, kLobby = 1;
constexpr double kFrame = 1.0 / Drive::Driver::kFrameRate;
constexpr std::string_view kOpeners[] = {"offline-klondike", "offline-spider", "offline-freecell"};

int Scene() {
    return Engine::Current().Scenes().ActiveIndex();
}

const std::filesystem::path& DataFolder() {
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("solitaire-fuzz-" + std::to_string(getpid()));
    return folder;
}

/// The whole game, offline, in a data folder of its own that goes when the process ends. It lasts as long as the
/// process.
Drive::Driver& Game() {
    static Drive::Driver* const game = [] {
        auto started = Drive::Driver::Start({*App::LoadConfig(), DataFolder(), 1});
        // Registered after the folder's name exists, so that it runs before the name is destroyed.
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(DataFolder(), ignored);
        });
        Fuzz::Expect(bool(started), "the game starts");
        (*started)->Wait(3);
        Fuzz::Expect(Scene() == kLobby, "the game starts at home");
        return started->release();
    }();
    return *game;
}

/// Taps the control once it has come within reach, as a player would; false if it does not within a few seconds.
bool TapWhenReachable(std::string_view control) {
    for (int frame = 0; frame < 5 * Drive::Driver::kFrameRate; ++frame) {
        if (Game().Tap(control)) return true;
        Game().Wait(kFrame);
    }
    return false;
}

std::vector<std::string> CodesOnTable() {
    const Result<Drive::TableView> table = Drive::ReadTable();
    Fuzz::Expect(bool(table), "the table can be read");
    std::vector<std::string> codes;
    for (const Drive::PileView& pile : table->piles) {
        for (const Drive::CardView& card : pile.cards) codes.push_back(card.code);
    }
    std::ranges::sort(codes);
    return codes;
}

template <class Data>
void Play(std::string_view opener, std::string_view text) {
    const Result<Data> game = ParseSavedGame<Data>(text);
    if (!game) return;
    std::vector<std::string> pack;
    for (const DeckRecord& pile : game->States.back().DecksRecord) {
        for (const CardRecord& card : pile.CardsRecord) pack.push_back(CardIdentity{card.CardType, card.Number}.Code());
    }
    std::ranges::sort(pack);

    Host().settings.SetInt("FirstPlay", 1);
    Host().settings.SetString(Data::kKey, std::string(text));
    Fuzz::Expect(TapWhenReachable(opener), "home offers the table");
    if (TapWhenReachable("continue-yes")) {
        Game().Wait(1);
        Fuzz::Expect(CodesOnTable() == pack, "the saved game's cards are on the table");
        const Result<Drive::TableView> loaded = Drive::ReadTable();
        Fuzz::Expect(loaded->score == game->Score && loaded->steps == game->Steps, "the saved counters are shown");
        for (const std::string_view control : {"hint", "undo", "hint"}) {
            (void)Game().Tap(control);
            Game().Wait(0.5);
        }
        // A tap sends a card where it fits, so this tries a move from every pile.
        for (std::size_t pile = 0; pile < Drive::ReadTable()->piles.size(); ++pile) {
            const std::vector<Drive::CardView> cards = Drive::ReadTable()->piles[pile].cards;
            if (!cards.empty()) (void)Game().Tap(Vec2(cards.back().x, cards.back().y));
            Game().Wait(0.4);
        }
        Fuzz::Expect(CodesOnTable() == pack, "no card is lost or doubled");
        const auto atRest = [] { return !GameManager::Instance()->_cardLogic->IsBusy(); };
        for (int frame = 0; frame < 10 * Drive::Driver::kFrameRate && !atRest(); ++frame) Game().Wait(kFrame);
        Fuzz::Expect(atRest(), "the table comes to rest");
    }

    // The back key closes a window, and on the bare table saves the game and leaves for the title.
    const auto left = [] { return Scene() == kBoot || Scene() == kLobby; };
    for (int press = 0; press < 4 && !left(); ++press) {
        (void)Game().Press(Key::Back);
        for (int frame = 0; frame < 2 * Drive::Driver::kFrameRate && !left(); ++frame) Game().Wait(kFrame);
    }
    Fuzz::Expect(Scene() == kLobby || TapWhenReachable("start"), "the back key leads to the title");
    for (int frame = 0; frame < 5 * Drive::Driver::kFrameRate && Scene() != kLobby; ++frame) Game().Wait(kFrame);
    Fuzz::Expect(Scene() == kLobby, "the title leads home");
    const std::string saved = Host().settings.GetString(Data::kKey);
    Fuzz::Expect(saved.empty() || bool(ParseSavedGame<Data>(saved)), "what the table saves, it can load again");
}

#ifdef SOLITAIRE_FUZZ
/// Moves cards between the piles of a saved game's table, turns one over, or exchanges two, so that it keeps the whole
/// pack and most mutations still reach the table; nothing if the text is no such record.
template <class Data>
std::optional<std::string> Rearranged(std::string_view text, std::minstd_rand& random) {
    Result<Data> game = ReadJson<Data>(text);
    if (!game || game->States.empty() || game->States.back().DecksRecord.empty()) return std::nullopt;
    std::vector<DeckRecord>& piles = game->States.back().DecksRecord;
    const auto any = [&random](std::size_t count) { return static_cast<std::size_t>(random() % count); };
    DeckRecord& from = piles[any(piles.size())];
    DeckRecord& to = piles[any(piles.size())];
    if (from.CardsRecord.empty()) return std::nullopt;
    std::vector<CardRecord>& cards = from.CardsRecord;
    switch (random() % 3) {
        case 0: {
            const auto first =
                cards.end() - 1 - static_cast<std::ptrdiff_t>(any(std::min<std::size_t>(cards.size(), 4)));
            std::vector<CardRecord> moved(first, cards.end());
            cards.erase(first, cards.end());
            to.CardsRecord.insert(to.CardsRecord.end(), moved.begin(), moved.end());
            break;
        }
        case 1: {
            CardRecord& card = cards[any(cards.size())];
            card.CardStatus = 1 - card.CardStatus;
            card.IsDraggable = !card.IsDraggable;
            break;
        }
        default: {
            if (to.CardsRecord.empty()) return std::nullopt;
            CardRecord& one = cards[any(cards.size())];
            CardRecord& other = to.CardsRecord[any(to.CardsRecord.size())];
            std::swap(one.CardType, other.CardType);
            std::swap(one.Number, other.Number);
            std::swap(one.CardColor, other.CardColor);
            break;
        }
    }
    return WriteJson(*game);
}
#endif

}  // namespace

#ifdef SOLITAIRE_FUZZ
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

// Half the mutations rearrange the table of a saved game that reads, and the others are libFuzzer's own.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    std::minstd_rand random(seed);
    if (size > 1 && random() % 2 == 0) {
        const std::string_view text = Fuzz::Text(data + 1, size - 1);
        std::optional<std::string> game;
        switch (data[0] % 3) {
            case 0:
                game = Rearranged<KlondikeUndoData>(text, random);
                break;
            case 1:
                game = Rearranged<SpiderUndoData>(text, random);
                break;
            default:
                game = Rearranged<FreecellUndoData>(text, random);
                break;
        }
        if (game && game->size() < maxSize) {
            std::ranges::copy(*game, data + 1);
            return game->size() + 1;
        }
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}
#endif

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    Game();
    const std::string_view text = Fuzz::Text(data + 1, size - 1);
    switch (data[0] % 3) {
        case 0:
            Play<KlondikeUndoData>(kOpeners[0], text);
            break;
        case 1:
            Play<SpiderUndoData>(kOpeners[1], text);
            break;
        default:
            Play<FreecellUndoData>(kOpeners[2], text);
            break;
    }
    return 0;
}
