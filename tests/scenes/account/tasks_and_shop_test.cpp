/*
 * Feeds lists of tasks and shop items to the game and checks how they are sorted into tabs and
 * shelves. The lists are fetched again when a slide is reopened, so the tests change the service's
 * reply, leave, come back and compare. They also cover a guest, who is sent to log in, and failed
 * loads, which offer a retry.
 */
#include <map>
#include <set>

#include "account_fixture.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "screens/profile/item_deck.h"

namespace Solitaire::Testing {
namespace {

using ::testing::ElementsAre;

class TasksTest : public AccountFixture {
protected:
    /// The descriptions and statuses on a tab.
    std::vector<std::string> Tab(std::string_view tab) {
        Follow({tab});
        std::vector<std::string> texts = game.Texts();
        // Descriptions in these tests start with T-, which tells them from the other texts. The
        // order on screen is kept, so a description is followed by its own status.
        std::erase_if(texts, [](const std::string& text) {
            return !text.starts_with("T-") && text != "Open" && text != "Completed";
        });
        return texts;
    }
};

TEST_F(TasksTest, AllThreeTabsShowTheLatestReply) {
    service.Replace("game/tasks", R"({"task":[{"id":1,"description":"T-1","reward":15},
                                              {"id":2,"description":"T-2"},{"id":3,"description":"T-3"}]})");
    // The list of finished tasks needs no more than an id: 2 matches T-2 in the first list, which
    // supplies the description.
    service.Replace("game/tasks/done", R"({"task":[{"id":2}]})");
    StartAsMember();
    Follow({"open-tasks"});
    EXPECT_EQ(Count("15"), 1);
    EXPECT_THAT(Tab("tasks-all"), ElementsAre("T-1", "Open", "T-2", "Completed", "T-3", "Open"));
    EXPECT_THAT(Tab("tasks-completed"), ElementsAre("T-2", "Completed"));
    EXPECT_THAT(Tab("tasks-open"), ElementsAre("T-1", "Open", "T-3", "Open"));

    // Task 2 is no longer reported as done and has to go back to Open, so an earlier reply must
    // not linger.
    service.Replace("game/tasks/done", "{}");
    Follow({"tasks-back", "open-tasks"});
    EXPECT_THAT(Tab("tasks-open"), ElementsAre("T-1", "Open", "T-2", "Open", "T-3", "Open"));
    EXPECT_THAT(Tab("tasks-completed"), ElementsAre());
    EXPECT_TRUE(game.Shows("No task completed yet"));
}

TEST_F(TasksTest, AGuestIsAskedToLogInAndAFailedLoadCanBeRepeated) {
    game.Start();
    ASSERT_TRUE(ReachLobby(game));
    Follow({"open-tasks"});
    EXPECT_EQ(game.Slide(), "loginredirect");
    // The guest is turned away before the tasks are even asked for.
    EXPECT_TRUE(service.Requests("game/tasks").empty());

    Follow({"loginredirect-back"});
    ASSERT_TRUE(LogIn(game, service.RegisterMember("Robin", 0)));
    // Just one of the two lists fails, and that is enough to offer the retry. The second attempt
    // succeeds and the button goes away.
    service.Fail("game/tasks/done", 500, 1);
    Follow({"open-tasks", "tasks-retry"});
    EXPECT_TRUE(game.Shows("Finish a match"));
    EXPECT_FALSE(game.CanTap("tasks-retry"));
}

using ShopTest = AccountFixture;

TEST_F(ShopTest, ItemsGoToTheirShelvesOnceAndOutlastAFailedLoad) {
    StartAsMember();
    Follow({"footer-shop"});
    EXPECT_EQ(Count("1200"), 1);

    // No shelf exists for hats, so the item priced 8 must not appear, and no item belongs to the
    // card backs, so that shelf shows its placeholder.
    service.Replace("shop/items", R"({"items":[{"price":7,"itemGroup":"merchandise"},{"price":8,"itemGroup":"hats"},
                                               {"price":9,"itemGroup":"backgrounds"}]})");
    Follow({"footer-home", "footer-shop"});
    // An exact match, so it also proves that the items of the first load are gone and none is
    // listed twice.
    EXPECT_THAT(game.Texts(), ElementsAre("Shop", "BACKGROUNDS", "9", "CARD BACKS", "Nothing on this shelf yet",
                                          "MERCHANDISE", "7", "Shop"));

    // The last good list stays on show beside the retry button.
    service.Fail("shop/items");
    Follow({"footer-home", "footer-shop"});
    EXPECT_TRUE(game.CanTap("shop-retry"));
    EXPECT_EQ(Count("9"), 1);
}

TEST_F(ShopTest, TheTilesOfAShelfLookAlikeAndShowNoPictureOfAnyItem) {
    StartAsMember();
    Follow({"footer-shop"});
    // Collects the distinct sets of pictures per shelf. Tiles with the same pictures in the same
    // order fall together into one entry, so a size of 1 means they look alike, and a single odd
    // tile makes it 2.
    std::map<std::string, std::set<std::vector<std::string>>> looksByShelf;
    for (GUI::ShopItemData* tile : FindAll<GUI::ShopItemData>()) {
        std::vector<std::string> pictures;
        for (const Image* image : tile->Object().GetAllInChildren<Image>()) {
            const std::string& path = image->GetSprite().Path();
            EXPECT_FALSE(path.starts_with("Sprites/Backgrounds/") || path.starts_with("Sprites/Cards/")) << path;
            pictures.push_back(path);
        }
        looksByShelf[tile->data.itemGroup].insert(pictures);
    }
    // Without this an empty shop would pass, as the loop below would have nothing to check.
    ASSERT_EQ(looksByShelf.size(), 3u);
    for (const auto& [shelf, looks] : looksByShelf) EXPECT_EQ(looks.size(), 1u) << shelf;
}

}  // namespace
}  // namespace Solitaire::Testing
