#include <climits>

#include "service/client_fixture.h"
#include "toolkit/loading/scene_loader.h"

namespace Solitaire::GameScripts {
namespace {

using namespace ::testing;
using PlayerState = ClientFixture;

TEST_F(PlayerState, TheBalanceReadsInUnitsWithTwoDecimals) {
    for (const auto& [cents, text] : {std::pair{-5, "0.00"}, {0, "0.00"}, {5, " 0.05"}, {100000, " 1000.00"}}) {
        player->Coins = cents;
        EXPECT_EQ(player->GetUserCoins(), text);
    }
}

TEST_F(PlayerState, ALocalChangeStaysInRangeAndIsAnnouncedOnlyIfItChangesSomething) {
    std::vector<int> announced;
    player->ChangeCoinsEvent.Subscribe(Unowned([&](int coins) { announced.push_back(coins); }));
    player->saveData = true;
    for (const int change : {-1, 10, -11, INT_MAX, 1}) player->AddCoins(change);
    EXPECT_THAT(announced, ElementsAre(10, 0, INT_MAX));
    EXPECT_EQ(settings.GetInt("vqsolitaire_coins"), INT_MAX);
}

TEST_F(PlayerState, KeepsTheAccountUnderItsOwnKeys) {
    player->saveData = true;
    player->SetUserLogin(" ada ");
    player->SetDeviceAuthentication("true");
    player->UserAuthentication("ada", 250);
    player->SetFullName("Ada");
    player->SetFullName("");
    EXPECT_EQ(player->FullName, "Ada");
    EXPECT_EQ(log.Count("Full Name :Ada"), 2);
    EXPECT_THAT(settings.values, UnorderedElementsAre(Pair("vqsolitaire_vqusername", VariantWith<std::string>(" ada ")),
                                                      Pair("vqsolitaire_IsDevAuth", VariantWith<std::string>("true")),
                                                      Pair("vqsolitaire_coins", VariantWith<int>(250)),
                                                      Pair("vqsolitaire_fullname", VariantWith<std::string>("Ada"))));

    player->SetDefaultData();
    EXPECT_EQ(player->Coins, 0);
    EXPECT_EQ(player->FullName, "Anonymous");
    EXPECT_EQ(player->TopPassedLevel, -1);
    EXPECT_EQ(settings.GetInt("vqsolitaire_coinsfb"), 0);
    EXPECT_EQ(settings.GetInt("vqsolitaire_coins"), 0);

    settings.SetString("vqsolitaire_fullname", "Bo");
    player->LoadFullName();
    EXPECT_EQ(player->FullName, "Bo");
    settings.DeleteKey("vqsolitaire_fullname");
    player->LoadFullName();
    EXPECT_EQ(player->FullName, "Anonymous");
}

TEST_F(PlayerState, TheAccountReplyBringsTheAmountsEvenWithoutAName) {
    Start();
    const auto note = Unowned([&](int first, int second) { heard.push_back(fmt::format("{} {}", first, second)); });
    player->LoadCoinsEvent.Subscribe(note);
    player->LoadFinancialsEvent.Subscribe(note);
    faults["account"] = Answers(200, R"({"user":{"username":""}})");
    faults["account/financials"] = Answers(200, R"({"coins":1234,"qor_coins":7,"total_witdrawn":500,"stars":3})");
    client->GetUsername();
    Frames(2);
    EXPECT_THAT(heard, ElementsAre("1234 3", "500 7"));
    EXPECT_EQ(player->FullName, "Guest");
}

TEST_F(PlayerState, OnlyARealMatchSetsTheModeAndLoadsTheTable) {
    const Node kept;
    auto& loader = kept.Add<GameUtils::SceneLoad::SceneLoader>();
    engine.Scenes().KeptRoot().AddChild(kept);
    Start();
    player->MatchRefusedEvent.Subscribe(Note("no match"));

    for (const std::string id : {"nocoins", "nogames", "notournament"}) {
        player->SetMatchData(id, "", "", "");
        player->SetTournamentMatchData(id, "", "");
        player->SetBeatTheScoreMatchData("week", id, "", "", 0);
    }
    EXPECT_FALSE(loader.IsLoading());
    EXPECT_EQ(player->currentMode, GameMode::None);
    EXPECT_THAT(heard, SizeIs(6));

    client->GetNewTournamentGame();
    Last().Reply(200, R"({"tournamentId":"week","gameName":"weekly","playId":"a0a1"})");
    Wait(10);
    EXPECT_EQ(engine.Scenes().ActiveIndex(), 2);
    EXPECT_EQ(player->currentMode, GameMode::Tournament);
    EXPECT_EQ(player->_matchId + ' ' + player->_playId, "week a0a1");

    player->SendRematchRequest();
    Wait(10);
    EXPECT_EQ(engine.Scenes().ActiveIndex(), 1);
    EXPECT_TRUE(player->isRematching);
}

}  // namespace
}  // namespace Solitaire::GameScripts
