/*
 * Checks two kinds of tab button that share one way of switching screens: a click changes the
 * service's current tab, and within two frames the screens follow. The buttons for challenges also
 * recolour their label and log it, while those for tasks leave the label alone. A button finds its
 * service when it starts, so the order of spawning is part of these tests.
 */
#include "screens/shell/screen_tab_button.h"

#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "screens/friends/challenges_controller.h"
#include "screens/tasks/tasks_service.h"
#include "service/velquin_connect.h"
#include "support/engine/test_engine.h"

namespace Solitaire::GUI {
namespace {

using enum GameUtils::TabsService::Tab;
using MyAccount::TasksTabButton;

constexpr Color kWhite{1, 1, 1, 1}, kBlue{0, 0, 1, 1}, kGrey{0.5f, 0.5f, 0.5f, 1};

struct ScreenTabButtons : ::testing::Test, Testing::TestEngine {
    ScreenTabButtons() { Spawn<GameScripts::VelquinConnect>(); }

    /// With a grey label, the button's first child, unless `bare`.
    template <class TabButton>
    TabButton& AddButton(GameUtils::TabsService::Tab tab, bool bare = false) {
        const Node node = Node().Size(100, 100);
        if (!bare) node.Child(Node().With<Text>("tab", TextStyle{}.Colored(kGrey)));
        auto& button = node.Add<TabButton>();
        button.tab = tab;
        button.screenToShow = Show(Node());
        // Shown last, so that the button starts with its tab, screen and label in place.
        Show(node);
        return button;
    }

    static Color LabelColor(const GameUtils::TabButton& button) {
        // Takes the first child unchecked, so it must not be given a bare button.
        return button.Object().Children().front()->Get<Text>()->GetColor();
    }
};

TEST_F(ScreenTabButtons, ThoseOfTheChallengesRecolourTheirLabelAndSaySo) {
    // Spawned ahead of the buttons, which look for it when they start.
    auto& challenges = Spawn<MyAccount::ChallengesController>();
    auto& sent = AddButton<ChallengesTabButton>(Tab1);
    auto& received = AddButton<ChallengesTabButton>(Tab2);
    auto& bare = AddButton<ChallengesTabButton>(Tab3, true);
    Frames(2);

    received.OnClick();
    Frames(2);
    EXPECT_EQ(challenges.currentTab, Tab2);
    EXPECT_TRUE(received.screenToShow->IsActive());
    EXPECT_FALSE(sent.screenToShow->IsActive());
    EXPECT_EQ(LabelColor(received), kWhite);
    EXPECT_EQ(LabelColor(sent), kBlue);
    // The count runs from the start of the test, so the buttons' first frames must not have logged
    // a selection.
    EXPECT_EQ(log.Count("Enabling Selection"), 1);

    bare.OnClick();
    Frames(2);
    EXPECT_TRUE(bare.screenToShow->IsActive()) << "a button without a label";
    // The lack of a label on the new tab does not keep the old one from losing its highlight.
    EXPECT_EQ(LabelColor(received), kBlue);
    EXPECT_EQ(log.Count("Enabling Selection"), 2);
}

TEST_F(ScreenTabButtons, ThoseOfTheTasksKeepTheirLabelAndFollowOnlyAServiceThatWasThere) {
    // Starts before there is a service, which it reports once.
    auto& orphan = AddButton<TasksTabButton>(Tab1);
    Frames(2);
    EXPECT_EQ(log.Count("No TaskS Controller"), 1);

    auto& tasks = Spawn<Tasks::TasksService>();
    auto& open = AddButton<TasksTabButton>(Tab1);
    auto& done = AddButton<TasksTabButton>(Tab2);
    Frames(3);
    // Reached without a click: the first tab is the one open at the start.
    EXPECT_EQ(tasks.currentTab, Tab1);
    EXPECT_TRUE(open.IsSelected);
    EXPECT_FALSE(orphan.IsSelected) << "a button that started without its service follows it later";

    done.OnClick();
    Frames(2);
    EXPECT_EQ(tasks.currentTab, Tab2);
    EXPECT_TRUE(done.screenToShow->IsActive());
    EXPECT_FALSE(open.screenToShow->IsActive());
    // Both labels keep the grey they were built with, selected or not.
    EXPECT_EQ(LabelColor(done), kGrey);
    EXPECT_EQ(LabelColor(open), kGrey);
    // Still the orphan's single line: the later buttons found the service, and the orphan did not
    // report again.
    EXPECT_EQ(log.Count("No TaskS Controller"), 1);
}

}  // namespace
}  // namespace Solitaire::GUI
