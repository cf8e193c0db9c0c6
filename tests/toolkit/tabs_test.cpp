/*
 * Builds tab heads, each with a page of its own, around one tab service and checks which page is
 * shown after taps and direct changes. A head follows the service from its creation, and a tap on
 * it asks the service for its tab. The service's current tab then decides which pages and pictures
 * are active, and Pages() turns that into a string with a character for each head.
 */
#include "toolkit/tabs.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "support/engine/test_engine.h"

namespace Solitaire::GameUtils {
namespace {

using enum TabsService::Tab;

struct Head : TabButton {
    explicit Head(TabsService& tabs) : service(tabs) {}
    void OnCreate() override { Follow(service); }
    void OnClick() override { service.ChangeTab(tab); }

    TabsService& service;
};

struct TabsTest : ::testing::Test, Testing::TestEngine {
    Head& AddHead(TabsService::Tab tab) {
        const Node node = Node().Size(100, 100).With<Image>(Sprite("plain"));
        node.Add<Button>().sprites.selected = Sprite("selected");
        // The tab and the page are filled in before the node is shown, so the head has both when
        // it starts to act.
        auto& head = node.Add<Head>(service);
        head.tab = tab;
        head.screenToShow = Show(Node());
        Show(node);
        return *heads.emplace_back(&head);
    }

    /// A character for each head: whether its page is shown.
    std::string Pages() {
        // Gives a tab change time to reach the heads before their pages are read.
        Frames(2);
        std::string pages;
        for (const Head* head : heads) pages += head->screenToShow->IsActive() ? '#' : '.';
        return pages;
    }

    TabsService& service = Spawn<TabsService>();
    // In order of creation, which is also the order of the characters in Pages().
    std::vector<Head*> heads;
};

TEST_F(TabsTest, ATapShowsItsPageAndItsPicture) {
    AddHead(None);
    const Head& first = AddHead(Tab1);
    const Head& second = AddHead(Tab2);
    // The service starts on Tab1, not on None, although the head for None was added first.
    EXPECT_EQ(Pages(), ".#.");
    Tap(second.Object());
    // A second tap on the current tab is still logged as a change but leaves its page open.
    Tap(second.Object());
    EXPECT_EQ(Pages(), "..#");
    EXPECT_EQ(log.Count("Changing Tab"), 2);
    EXPECT_EQ(first.Object().Get<Image>()->GetSprite().Name(), "plain");
    EXPECT_EQ(second.Object().Get<Image>()->GetSprite().Name(), "selected");
    service.ChangeTab(None);
    EXPECT_EQ(Pages(), "#..");
}

TEST_F(TabsTest, PagesEndOnTheCurrentTab) {
    AddHead(Tab1);
    const Head& second = AddHead(Tab2);
    Frames(2);
    service.ChangeTab(Tab2);
    service.ChangeTab(Tab1);
    EXPECT_EQ(Pages(), "#.") << "after two changes in a frame";

    service.ChangeTab(Tab3);
    // The page is hidden by hand, so it can only reappear if the new head catches up with a tab
    // that was chosen before it existed.
    AddHead(Tab3).screenToShow->SetActive(false);
    EXPECT_EQ(Pages(), "..#") << "for a button that came late";

    // A hidden head misses the change to Tab2 and must adopt it when it is shown again.
    second.Object().SetActive(false);
    service.ChangeTab(Tab2);
    second.Object().SetActive(true);
    EXPECT_EQ(Pages(), ".#.") << "for a button that was hidden";
    service.ChangeTab(Tab1);
    EXPECT_EQ(Pages(), "#..");
}

}  // namespace
}  // namespace Solitaire::GameUtils
