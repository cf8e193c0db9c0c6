/*
 * Changes the card front, the sound and the music on the settings slide, then restarts the game to
 * see that the choices were stored. The effect is measured where it counts, in the stored setting,
 * the volume of the playing source and the list of sounds played, and not just in the look of the
 * controls.
 */
#include "account_fixture.h"
#include "engine/audio_source.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "screens/profile/settings_manager.h"

namespace Solitaire::Testing {
namespace {

class SettingsTest : public AccountFixture {
protected:
    void RestartIntoSettings() {
        game.Restart();
        ASSERT_TRUE(ReachLobby(game));
        Follow({"footer-settings"});
    }

    /// How loud the music is, once any fade has ended.
    float MusicLevel() {
        game.Wait(3);
        // The loop flag tells music from single sounds. A source that is stopped or muted is
        // passed over, so music that is switched off gives 0.
        for (const AudioSource* source : FindAll<AudioSource>()) {
            if (source->loop && source->IsPlaying() && !source->IsMuted()) return source->Volume();
        }
        return 0;
    }
};

TEST_F(SettingsTest, TheChosenFrontIsStoredWhereTheTablesReadIt) {
    StartAsMember();
    EXPECT_EQ(game.Settings().GetString("CardFront", ""), "Classic");
    Follow({"footer-settings", "card-front-1"});
    EXPECT_EQ(game.Settings().GetString("CardFront", ""), "FourColour");

    RestartIntoSettings();
    // Fronts count from 0, so card-front-1 is the second tile and has to be the one with the check
    // mark.
    const auto& tiles = FindFirst<GUI::SettingsManager>()->CardFrontVisual.Elements;
    EXPECT_FALSE(tiles[0]->CheckMark->Object().IsActive());
    EXPECT_TRUE(tiles[1]->CheckMark->Object().IsActive());
}

TEST_F(SettingsTest, SwitchesAndSlidersChangeWhatIsHeardAndSurviveARestart) {
    StartAsMember();
    // Measured before anything is touched, as the later levels are expected to be exactly half of
    // it.
    const float fullLevel = MusicLevel();
    ASSERT_GT(fullLevel, 0);
    // A tap on a slider sets it to its middle, 0.5, as the check after the restart confirms.
    Follow({"footer-settings", "settings-sound-volume", "settings-music-volume"});
    EXPECT_FLOAT_EQ(MusicLevel(), fullLevel / 2);
    Follow({"settings-sound", "settings-music"});
    EXPECT_EQ(MusicLevel(), 0);

    RestartIntoSettings();
    EXPECT_EQ(MusicLevel(), 0);
    // Reaching the settings took taps, yet none of them may have made a sound.
    EXPECT_THAT(game.Sounds(), ::testing::IsEmpty());
    for (const std::string channel : {"settings-sound", "settings-music"}) {
        EXPECT_FALSE(Named<Toggle>(channel).IsOn()) << channel;
        EXPECT_FLOAT_EQ(Named<Slider>(channel + "-volume").Value(), 0.5f) << channel;
    }

    // The tap on footer-help comes after the sound is back on, so there is something to be heard.
    Follow({"settings-music", "settings-sound", "footer-help"});
    EXPECT_FLOAT_EQ(MusicLevel(), fullLevel / 2);
    EXPECT_FALSE(game.Sounds().empty());
}

}  // namespace
}  // namespace Solitaire::Testing
