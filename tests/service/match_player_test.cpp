/*
 * Checks how amounts are written and read, and how the player's state follows local changes,
 * stored settings and the service's replies. The money tests call plain functions. The others use
 * the client fixture under another name, and only those that need the service call Start; the rest
 * work on the player and the settings in memory directly.
 */
#include <climits>
#include <cstdint>
#include <optional>

#include "service/client_fixture.h"
#include "service/money.h"
#include "toolkit/loading/scene_loader.h"

namespace Solitaire::GameScripts {
namespace {

using namespace ::testing;
using PlayerState = ClientFixture;

// The last two digits are the decimals and nothing separates thousands: 100000 cents give 1000.00.
// Negative amounts are written as zero. The last case, ten times INT_MAX, no longer fits an int,
// so the amount has to be passed as 64 bits.
TEST(Money, IsWrittenInUnitsWithTwoDecimalsAndNoSign) {
    const std::pair<std::int64_t, std::string_view> cases[] = {
        {-5, "0.00"},
        {0, "0.00"},
        {5, "0.05"},
        {150, "1.50"},
        {100000, "1000.00"},
        {INT_MAX, "21474836.47"},
        {std::int64_t{INT_MAX} * 10, "214748364.70"},
    };
    for (const auto& [cents, text] : cases) EXPECT_EQ(MoneyText(cents), text) << cents;
}

TEST(Money, IsReadOnlyInTheServicesForm) {
    // An empty {} stands for text that is refused. Accepted are one to seven digits, alone or with
    // a point and exactly two decimals. The largest, 9999999.99, gives 999999999 cents, which
    // still fits an int.
    const std::pair<std::string_view, std::optional<int>> cases[] = {
        {"12.50", 1250}, {"5", 500}, {"0", 0},      {"9999999.99", 999999999}, {"", {}},
        {"1.5", {}},     {"1.", {}}, {".50", {}},   {"12345678", {}},          {"-1", {}},
        {"1,00", {}},    {" 1", {}}, {"1.2.3", {}},
    };
    for (const auto& [text, cents] : cases) EXPECT_EQ(CentsOf(text), cents) << text;
    EXPECT_EQ(StakeText("5"), "5.00");
}

TEST_F(PlayerState, TheBalanceIsADashUntilTheServiceHasGivenIt) {
    EXPECT_EQ(player->GetUserCoins(), "–");
    // A known balance below zero reads 0.00, which keeps it apart from the dash of an unknown one.
    player->SetCoinsData(-5, 0, 0, 0);
    EXPECT_EQ(player->GetUserCoins(), "0.00");
    player->SetCoinsData(1234, 0, 0, 0);
    EXPECT_EQ(player->GetUserCoins(), "12.34");
    player->ForgetFigures();
    EXPECT_EQ(player->GetUserCoins(), "–");
}

TEST_F(PlayerState, ALocalChangeStaysInRangeAndIsAnnouncedOnlyIfItChangesSomething) {
    std::vector<int> announced;
    player->ChangeCoinsEvent.Subscribe(Unowned([&](int coins) { announced.push_back(coins); }));
    player->saveData = true;
    // Starting from 0, the balance goes 0, 10, 0, INT_MAX, INT_MAX. The first and last changes are
    // cut off at the ends of the range and leave it as it was, so three of the five are announced.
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
    // An empty name is logged like the one before, hence the count of 2, but it does not replace
    // "Ada".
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

    // Written past the player, so that the name can only come from the settings when it is loaded.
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
    // The account's reply sets off the request for the amounts. The first note has the coins and
    // stars, the second the total withdrawn and the other coins.
    EXPECT_THAT(heard, ElementsAre("1234 3", "500 7"));
    EXPECT_EQ(player->FullName, "Guest");
}

TEST_F(PlayerState, OnlyARealMatchSetsTheModeAndLoadsTheTable) {
    const Node kept;
    auto& loader = kept.Add<GameUtils::SceneLoad::SceneLoader>();
    engine.Scenes().KeptRoot().AddChild(kept);
    Start();
    player->MatchRefusedEvent.Subscribe(Note("no match"));

    // These ids come in place of a match id and mean that there is no match. Of the nine calls,
    // six are noted as refused, and none sets a mode or starts loading.
    for (const std::string id : {"nocoins", "nogames", "notournament"}) {
        player->SetMatchData(id, "", "", "");
        player->SetTournamentMatchData(id, "", "");
        player->SetBeatTheScoreMatchData("week", id, "", "", 0);
    }
    EXPECT_FALSE(loader.IsLoading());
    EXPECT_EQ(player->currentMode, GameMode::None);
    EXPECT_THAT(heard, SizeIs(6));

    client->GetNewTournamentGame();
    // For a tournament the tournament's id becomes the match id, so "week" is expected below.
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
