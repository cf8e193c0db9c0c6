/*
 * Drives the game for the table tests: it opens a match or an offline table, plays the easy deal,
 * leaves by the exit, and reads back the cards and the posted requests. Steps that open something
 * wait for their control or scene before they return, so that a test can act straight away.
 */
#include "table_fixture.h"

#include "support/service/easy_deal.h"

namespace Solitaire::Testing {

using GameScripts::MatchPlayer;

void TableFixture::StartFreeMatch(int opponentScore) {
    // Deal and score have to be ready before the tap, as the match is fetched from the service.
    game.Service().PrepareDeal(kEasyDeal);
    game.Service().PrepareOpponentScore(opponentScore);
    game.Tap("play-free");
    game.WaitForControl("exit");
}

void TableFixture::StartMadeUpMatch(GameScripts::GameMode mode, const std::string& deal) {
    MatchPlayer& player = *MatchPlayer::Instance();
    // Mode, tournament and score to beat are in place before SetMatchData supplies the match.
    player.currentMode = mode;
    player._tournamentId = "today";
    player._opponentScore = 200;
    player.SetMatchData("made-up", "solitaire", "Juniper", deal);
    game.WaitForScene(kMatchTable);
    game.Wait(1);
}

void TableFixture::OpenOffline(const std::string& name) {
    game.Settings().SetInt("FirstPlay", 1);
    game.Tap("offline-" + name);
    // Scenes numbered above the match table are the offline tables.
    game.WaitUntil([this] { return game.Scene() > kMatchTable; }, "an offline table");
    game.Wait(1);
}

void TableFixture::PlayEasyDeal(std::size_t count) {
    for (const EasyMove& move : EasyDealMoves()) {
        // Checked before a move: with a count of 1, the first move is played and the second
        // returns.
        if (count-- == 0) return;
        if (move.draw) {
            TapStock();
        } else {
            const auto& piles = Logic().AllDeckArray;
            game.Drag(piles[move.from]->GetTopCard()->Position(), piles[move.to]->Position());
        }
    }
}

void TableFixture::GiveUp() {
    game.Tap("exit");
    game.Tap("exit-yes");
    game.WaitForControl("result-continue");
}

void TableFixture::GoBack() {
    game.Press(Key::Back);
    game.Wait(kSettle);
}

std::string TableFixture::Layout() {
    std::string layout;
    for (const auto& pile : Logic().AllDeckArray) {
        for (const auto& card : pile->CardsArray)
            layout += card->IsFaceUp() ? card->cardCode : "[" + card->cardCode + "]";
        // An empty pile still gets its line, so line numbers match pile indices.
        layout += '\n';
    }
    return layout;
}

std::vector<std::string> TableFixture::Posts(const std::string& path) {
    std::vector<std::string> bodies;
    for (const auto& request : game.Service().Requests(path)) bodies.push_back(request.body);
    return bodies;
}

}  // namespace Solitaire::Testing
