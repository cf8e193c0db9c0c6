/*
 * Moves a test clock through one week and reads the tournament panel's countdown after a frame at
 * each moment.
 */
#include "screens/play/tournament_controller.h"

#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "service/velquin_connect.h"
#include "support/engine/test_engine.h"

namespace Solitaire::GameScripts {
namespace {

using namespace std::chrono;

TEST(TournamentController, CountsDownToTheEndOfSaturday) {
    Testing::TestEngine test;
    test.Spawn<VelquinConnect>();
    auto& panel = test.Spawn<TournamentController>();
    // The panel's parts are supplied before the first frame, in which it writes to them.
    panel.remainingTimeText = test.Spawn<Text>();
    panel.gamesText = test.Spawn<Text>();
    panel.pointsText = test.Spawn<Text>();
    panel.buttonTournament = test.Spawn<Text>();
    panel.playButton = test.Show(Node());
    panel.finishedText = test.Show(Node());

    const sys_days monday = January / 5 / 2026;
    // Monday 10:00 is 5 days 14 hours before Saturday's end. A started hour counts as whole
    // without carrying into days, so 3 days 23.5 hours reads "3 days 24 hours". On Sunday, past
    // the end, the text stays at "1 hour left".
    const std::pair<minutes, const char*> moments[] = {
        {10h, "5 days 14 hours left"},        {days(2) + 30min, "3 days 24 hours left"},
        {days(4) + 23h, "1 day 1 hour left"}, {days(5) + 10h, "14 hours left"},
        {days(5) + 23h, "1 hour left"},       {days(6) + 12h, "1 hour left"},
    };
    for (const auto& [sinceMonday, text] : moments) {
        test.clock.now = monday + sinceMonday;
        test.Frame();
        EXPECT_EQ(panel.remainingTimeText->GetText(), text);
    }
}

}  // namespace
}  // namespace Solitaire::GameScripts
