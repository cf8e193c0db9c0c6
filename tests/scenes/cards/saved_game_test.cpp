/*
 * Checks how a game in progress is kept in the settings, offered again and stepped back through.
 * Some tests play and then close, suspend or kill the game, while others write the saved text into
 * the settings themselves, sound or altered. After opening the variant they compare the table with
 * what was noted before. The undo history is part of the same text, so undo is tested here as
 * well.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "cardgame/game_manager.h"
#include "cardgame/undo_performer.h"
#include "support/game/test_table.h"

namespace Solitaire::Testing {
namespace {

using Json = nlohmann::ordered_json;
using Kestrune::Controller::GameManager;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The ordered type keeps the fields as they stand in the text, so the result shows their order as
// well as their presence. The plain json type would sort them.
std::string KeysOf(const Json& object) {
    std::string keys;
    for (const auto& member : object.items()) keys += (keys.empty() ? "" : " ") + member.key();
    return keys;
}

/// Positions in which a tap on the stock, or else on the first tableau pile, is a step that can be undone.
struct SavedCase {
    const char* name;
    PreparedGame position;
    // The fields that end the saved text, closing brace included. The check puts "]," before them,
    // so they must follow directly after an array.
    const char* ruleFields;

    void Step(TestTable& game) const {
        if (position.variant == Variant::Freecell) return game.Play(Freecell::kTableau);
        game.TapStock();
    }
};

// Every pile needs a card, since Spider deals nothing while one is empty. The ranks run from 2 to
// 10 and then start again: pile 8 gets 10H (8 % 9 + 2) and pile 9 gets 2H (9 % 9 + 2).
PreparedGame SpiderPosition() {
    PreparedGame game{.variant = Variant::Spider, .piles = {{Spider::kStock, "*"}}, .suits = 2};
    for (int pile = 0; pile < 10; ++pile) game.piles[Spider::kTableau + pile] = std::to_string(pile % 9 + 2) + "H";
    return game;
}

const SavedCase kSavedCases[] = {
    {"Klondike", {.piles = {{4, "#2C 6H"}, {12, "*"}}, .drawThree = true}, R"("Rule":1})"},
    {"Spider", SpiderPosition(), R"("SuitsType":1})"},
    {"Freecell",
     {.variant = Variant::Freecell, .piles = {{4, "* KS KH KD"}, {13, "5C"}}, .cells = 2},
     R"("AmountType":2,"Difficulty":0})"},
};

class SavedGame : public ::testing::TestWithParam<SavedCase> {};

TEST_P(SavedGame, BringsBackTheTableAndItsHistoryAfterTheWindowIsClosed) {
    TestTable game;
    game.Continue(GetParam().position);
    std::vector<std::vector<std::string>> history;
    // The piles are noted before each step, so the last entry is what the first undo must bring
    // back.
    for (int step = 0; step < 2; ++step) {
        history.push_back(game.Piles());
        GetParam().Step(game);
    }
    game.Wait(3);
    const std::string table = WriteJson(game.Table());

    game.Restart();
    EXPECT_THAT(game.Settings().GetString(GetParam().position.Key()),
                ::testing::EndsWith(std::string("],") + GetParam().ruleFields));
    game.Open(GetParam().position.variant);
    game.AcceptSavedGame();

    EXPECT_EQ(WriteJson(game.Table()), table);
    // Walks back through the history, newest first. After two undos nothing may be left, so saving
    // and loading must not have added a step.
    for (; !history.empty(); history.pop_back()) {
        game.Tap("undo");
        EXPECT_EQ(game.Piles(), history.back());
    }
    EXPECT_FALSE(game.CanTap("undo"));
}

INSTANTIATE_TEST_SUITE_P(, SavedGame, ::testing::ValuesIn(kSavedCases),
                         [](const auto& info) { return info.param.name; });

TEST(SavedGames, AreWrittenFieldForFieldAndOutliveAKill) {
    TestTable game;
    game.Continue({.piles = {{4, "#2C QH"}, {12, "*"}}, .score = 40, .steps = 7, .time = 123});
    game.TapStock();
    const auto piles = game.Piles();
    const Vec2 queen = game.PointOf(4);
    game.Driver().SetFocused(false);
    game.Driver().SetPaused(true);
    game.Kill();

    const Json saved = Json::parse(game.Settings().GetString("KlondikeLastGame"));
    EXPECT_EQ(KeysOf(saved), "IsCountable AvailableUndoCounts Score Steps Time States CardsNums Rule");
    // The tap on the stock turns the 7 prepared steps into 8, while score and time stay as
    // prepared.
    EXPECT_EQ(Json({saved["IsCountable"], saved["Score"], saved["Steps"], saved["Time"]}), Json({false, 40, 8, 123}));
    std::vector<bool> temporary;
    for (const Json& state : saved["States"]) temporary.push_back(state["IsTemp"]);
    EXPECT_THAT(temporary, ElementsAre(false, true, true));
    EXPECT_EQ(KeysOf(saved["States"][2]), "IsTemp DecksRecord");
    // State 2 is the last of the three. In pile 4 the 2C has index 0 and the queen index 1.
    const Json& pile = saved["States"][2]["DecksRecord"][4];
    EXPECT_EQ(KeysOf(pile), "CardsRecord DeckNum");
    const Json& card = pile["CardsRecord"][1];
    // IndexZ is compared with itself, which only asks for a number there. SiblingIndex is tied to
    // the card below, one higher, and the position to the point where the queen lay before the
    // kill.
    EXPECT_EQ(card, Json({{"CardType", 1},
                          {"CardNumber", 24},
                          {"Number", 12},
                          {"CardStatus", 1},
                          {"CardColor", 1},
                          {"IsDraggable", true},
                          {"IndexZ", card["IndexZ"].get<int>()},
                          {"SiblingIndex", pile["CardsRecord"][0]["SiblingIndex"].get<int>() + 1},
                          {"DeckNum", 4},
                          {"Position", {{"x", queen.x}, {"y", queen.y}, {"z", 0}}}}));

    game.Start();
    game.Open(Variant::Klondike);
    game.AcceptSavedGame();
    EXPECT_EQ(game.Piles(), piles);
}

TEST(SavedGames, CountAsAbsentWhenDamaged) {
    // The text that the altered ones start from. It has to be accepted itself, or the refusals
    // below would prove nothing about the damage, and the end of the test makes sure of that.
    const PreparedGame sound{.variant = Variant::Freecell, .piles = {{4, "AS 2S"}, {5, "*"}, {12, "KH"}}, .cells = 2};
    // Applies JSON Patch steps, separated by commas, to the sound text. A replace or remove whose
    // path does not exist throws, so a mistyped path cannot pass as damage.
    const auto patched = [&](const std::string& steps) {
        return Json::parse(sound.Json()).patch(Json::parse("[" + steps + "]")).dump();
    };
    // The value is pasted in as JSON, so a string needs quotes of its own, as in the score case.
    const auto with = [&](const std::string& path, const std::string& value) {
        return patched(R"({"op": "replace", "path": ")" + path + R"(", "value": )" + value + "}");
    };
    const std::string piles = "/States/0/DecksRecord", ace = piles + "/4/CardsRecord/0";
    // The patched entries are still well-formed JSON, so parsing alone cannot reject them. The
    // move, for example, loses no card but puts the ace into the cell that already holds the KH,
    // and the remove leaves the pack one card short.
    const std::string damaged[] = {
        "",
        "[]",
        sound.Json().substr(0, 2000),
        with("/States", "[]"),
        with("/Time", "0"),
        with("/Score", R"("many")"),
        with("/AmountType", "3"),
        with("/AmountType", "4"),
        with("/Difficulty", "2"),
        with("/CardsNums/3", "52"),
        with("/CardsNums", "[]"),
        with(piles + "/4/DeckNum", "99"),
        with(ace + "/Number", "2"),
        with(ace + "/Number", "14"),
        with(ace + "/CardType", "-1"),
        with(ace + "/CardColor", "1"),
        with(ace + "/CardStatus", "2"),
        patched(R"({"op": "remove", "path": ")" + ace + R"("})"),
        patched(R"({"op": "move", "from": ")" + ace + R"(", "path": ")" + piles + R"(/12/CardsRecord/0"})"),
        patched(R"({"op": "add", "path": "/States/0", "value": {"IsTemp": false, "DecksRecord": []}})"),
    };

    TestTable game;
    // The text cut off after 2000 characters must bring up no offer to continue, only a line in
    // the log.
    game.Settings().SetString(sound.Key(), damaged[2]);
    game.Open(Variant::Freecell);
    EXPECT_FALSE(game.CanTap("continue-yes"));
    EXPECT_THAT(game.Log(), HasSubstr("FreecellLastGame cannot be continued"));

    auto& undo = *GameManager::Instance()->_undoPerformComponent;
    const auto deal = game.Piles();
    for (const std::string& text : damaged) {
        // The trace prints the index of the entry, such as 6 for the AmountType of 3. The index
        // comes from the address, so the loop variable must be a reference into the array.
        SCOPED_TRACE(&text - damaged);
        game.Settings().SetString(sound.Key(), text);
        EXPECT_FALSE(undo.IsHasGame());
        // LoadGame is called although no game is reported, and it must leave the dealt cards as
        // they are.
        undo.LoadGame();
        EXPECT_EQ(game.Piles(), deal);
    }
    game.Settings().SetString(sound.Key(), sound.Json());
    EXPECT_TRUE(undo.IsHasGame());
}

// Losing the focus before any move must not create a step to undo. The focus then comes and goes
// between the two draws and returns between the two undos, and still two undos lead exactly back
// to the deal.
TEST(Undo, LosesNoStepAndGainsNoneBySuspensions) {
    TestTable game;
    game.Open(Variant::Klondike);
    const auto deal = game.Piles();

    game.Driver().SetFocused(false);
    EXPECT_FALSE(game.CanTap("undo"));
    game.TapStock();
    game.Driver().SetFocused(true);
    game.Driver().SetFocused(false);
    game.TapStock();
    game.Tap("undo");
    game.Driver().SetFocused(true);

    game.Tap("undo");
    EXPECT_EQ(game.Piles(), deal);
    EXPECT_FALSE(game.CanTap("undo"));
}

TEST(Undo, WhenCountedRunsOutAndLeadsToTheAdsLayer) {
    const PreparedGame position{.piles = {{4, "#2C 6H"}, {12, "*"}}};
    Json saved = Json::parse(position.Json());
    // Turns the prepared position into a game with counted undos, of which one is left, by editing
    // its text.
    saved["IsCountable"] = true;
    saved["AvailableUndoCounts"] = 1;
    TestTable game;
    game.Settings().SetString(position.Key(), saved.dump());
    game.Open(Variant::Klondike);
    game.AcceptSavedGame();

    game.TapStock();
    const auto afterOneDraw = game.Piles();
    game.TapStock();
    // The first undo uses up the only one and takes back the second draw. The next brings up the
    // text instead, and the piles stay as they were after one draw.
    game.Tap("undo");
    game.Tap("undo");

    EXPECT_TRUE(game.WaitForText("FREE UNDO COUNTS"));
    EXPECT_EQ(game.Piles(), afterOneDraw);
}

}  // namespace
}  // namespace Solitaire::Testing
