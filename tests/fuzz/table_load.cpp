#include <algorithm>
#include <filesystem>

#include <unistd.h>

#include "app/config.h"
#include "cardgame/variants/undo_performers.h"
#include "drive/driver.h"
#include "drive/table.h"
#include "engine/engine.h"
#include "engine/host/settings_store.h"
#include "fuzz_target.h"

// The first byte picks the variant whose saved game the rest of the input is. What the check lets through is played
// on: the offline table offers it, loads it, gives a hint and an undo, and saves it as it leaves. The refusals are the
// saved_game target's.
namespace {

using namespace Solitaire;
using namespace Kestrune::Controller;

constexpr int kBoot = 0, kLobby = 1;
constexpr double kFrame = 1.0 / Drive::Driver::kFrameRate;
constexpr std::string_view kOpeners[] = {"offline-klondike", "offline-spider", "offline-freecell"};

int Scene() {
    return Engine::Current().Scenes().ActiveIndex();
}

/// The whole game, offline, in a data folder of its own. It lasts as long as the process.
Drive::Driver& Game() {
    static Drive::Driver* const game = [] {
        const auto folder = std::filesystem::temp_directory_path() / ("solitaire-fuzz-" + std::to_string(getpid()));
        auto started = Drive::Driver::Start({*App::LoadConfig(), folder, 1});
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
        for (const std::string_view control : {"hint", "undo", "hint"}) {
            (void)Game().Tap(control);
            Game().Wait(0.5);
        }
        Fuzz::Expect(CodesOnTable() == pack, "no card is lost or doubled");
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

}  // namespace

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
