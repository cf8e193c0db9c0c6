/*
 * Drives a card table through text commands and compares the replies with the piles. A move is
 * carried out as a player's would be, so the rules of the game decide what becomes of it.
 */
#include <gmock/gmock.h>

#include "drive/commands.h"
#include "support/game/test_table.h"

namespace Solitaire::Testing {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

TEST(DrivingCards, TableAndMoveDoOnlyWhatAPlayerCould) {
    TestTable game;
    const auto run = [&](const char* line) { return Drive::Execute(game.Driver(), line); };
    EXPECT_THAT(run("table"), HasSubstr("no card table"));
    game.Continue({.piles = {{0, "AS 2S"}, {4, "#2C QH JS"}, {5, "KS"}, {12, "*"}}, .score = 7, .steps = 3});

    const std::string table = run("table");
    EXPECT_THAT(table, StartsWith(R"({"ok":true,"score":7,"steps":3,"time":600,"over":false,)"
                                  R"("piles":[{"kind":"foundation","x":)"));
    EXPECT_THAT(table, HasSubstr(R"("cards":[{"code":"a1","up":false,"x":)"));

    EXPECT_THAT(run("move 4 3 5"), HasSubstr("pile 4 has no card 3"));
    EXPECT_THAT(run("move 4 1 13"), HasSubstr("no pile 13"));
    EXPECT_THAT(run("move 0 0 6"), HasSubstr("is covered"));
    // `ok` says that the cards were dragged, not that the game accepted them. Once they have
    // settled, the whole description must be as before, score and steps included.
    for (const char* refused : {"move 4 1 6", "move 4 1 4", "move 0 1 0"}) EXPECT_EQ(run(refused), R"({"ok":true})");
    game.Settle();
    EXPECT_EQ(run("table"), table);

    // Cards count from 0, so this takes the queen, and the jack on top of her comes along.
    EXPECT_EQ(run("move 4 1 5"), R"({"ok":true})");
    EXPECT_EQ(game.Pile(5), "KS QH JS");
    game.Tap("pause");
    EXPECT_THAT(run("move 5 0 6"), HasSubstr("a window"));
}

}  // namespace
}  // namespace Solitaire::Testing
