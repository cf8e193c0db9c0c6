/*
 * Changes the look, sound and switches through the settings window and checks the table's own
 * objects for the effect. Choose makes a visit to the window and returns when the table is usable
 * again, while ExpectLooks compares background, card back and card front at once. Restarting
 * between two tables shows which choices are read back from storage.
 */
#include <gmock/gmock.h>

#include "cardgame/card_shirt_manager.h"
#include "engine/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "table_fixture.h"

namespace Solitaire::Testing {
namespace {

using ::testing::StartsWith;

class TableSettings : public TableFixture {
protected:
    void Choose(std::initializer_list<const char*> controls) {
        game.Tap("settings");
        for (const char* control : controls) game.Tap(control);
        game.Tap("settings-close");
        game.WaitForControl("settings");
    }

    // Needs a pile whose first card is hidden and whose last is open, as in klondike's second pile
    // of two. The back is one picture for all cards and is compared by name; the front differs by
    // card, so its folder is compared.
    static void ExpectLooks(const std::string& background, const std::string& back, const std::string& front) {
        const auto& pile = Logic().BottomDeckArray[1]->CardsArray;
        EXPECT_EQ(Kestrune::Controller::CardShirtManager::Instance()->GameBG->GetSprite().Name(), background);
        EXPECT_EQ(pile.front()->BackgroundImage->GetSprite().Name(), back);
        EXPECT_THAT(pile.back()->BackgroundImage->GetSprite().Path(), StartsWith("Sprites/Cards/" + front + "/"));
    }
};

TEST_F(TableSettings, ChosenLooksApplyAtOnceAndOnOtherTablesLater) {
    OpenOffline("klondike");
    ExpectLooks("Green", "Blue", "Classic");
    // The setting holds the look's name, not the number that controls such as "card-back-1" carry.
    EXPECT_EQ(game.Settings().GetString("CardBack"), "Blue");

    Choose({"background-2", "card-back-1", "card-front-1"});
    ExpectLooks("Wine", "Crimson", "FourColour");

    game.Restart();
    OpenOffline("spider");
    ExpectLooks("Wine", "Crimson", "FourColour");
}

TEST_F(TableSettings, AStoredLookWithoutPicturesGivesWayToTheDefault) {
    // These go in before the table opens. The first names a picture outside the backgrounds, and
    // the second is a number where a name is expected.
    game.Settings().SetString("Background", "../Icons/star");
    game.Settings().SetInt("CardBack", 3);
    game.Settings().SetString("CardFront", "");
    OpenOffline("klondike");
    ExpectLooks("Green", "Blue", "Classic");
}

TEST_F(TableSettings, TheSoundSwitchSilencesTheTableAndStartsFromWhatIsStored) {
    const auto stockIsHeard = [this] {
        // Without this, sounds from before the tap would count as the stock's.
        game.Sounds().clear();
        TapStock();
        return !game.Sounds().empty();
    };
    OpenOffline("klondike");
    EXPECT_TRUE(stockIsHeard());
    Choose({"switch-sound"});
    EXPECT_FALSE(stockIsHeard());

    game.Restart();
    OpenOffline("spider");
    // One tap turns the sound on only if the switch started in its stored position, off. Had it
    // started at on, the tap would have silenced the table.
    Choose({"switch-sound"});
    EXPECT_TRUE(stockIsHeard());
}

TEST_F(TableSettings, AutoCompleteWaitsWhileSwitchedOffAndThenOffersItsButton) {
    StartFreeMatch();
    Choose({"switch-auto-complete"});
    PlayEasyDeal();
    game.Wait(1);
    // With the switch left alone, the same moves run through to the result screen.
    EXPECT_FALSE(Manager().IsGameOver());
    EXPECT_FALSE(game.CanTap("auto-complete"));

    Choose({"switch-auto-complete"});
    game.Tap("auto-complete");
    EXPECT_TRUE(game.WaitForText("You won the match"));
}

TEST_F(TableSettings, SwitchesMirrorTheTableAndUndimItsCards) {
    OpenOffline("freecell");
    const auto foundationX = [] { return Logic().AceDeckArray[0]->Position().x; };
    const auto firstButtonX = [] { return Manager()._settingsRef->Object().Children()[0]->WorldPosition().x; };
    const auto buriedCardTint = [] { return Logic().BottomDeckArray[0]->CardsArray[0]->BackgroundImage->GetColor(); };
    // Taken before the switches are touched, to compare with afterwards.
    const float foundation = foundationX(), firstButton = firstButtonX();
    EXPECT_EQ(buriedCardTint(), Logic().NondraggableColor);

    Choose({"switch-hand", "switch-highlight"});
    // The mirror runs through x = 0, so old and new x have opposite signs and their product is
    // negative.
    EXPECT_LT(foundationX() * foundation, 0);
    EXPECT_LT(firstButtonX() * firstButton, 0);
    EXPECT_EQ(buriedCardTint(), Logic().DraggableColor);
}

}  // namespace
}  // namespace Solitaire::Testing
