/*
 * Plays clips and music through the sound manager and reads the result from the engine's record of
 * sounds, which keeps ended ones, so indexes stay valid and its size counts the sounds ever
 * started. Time is moved on by frames to let delays and fades run. Volumes and switches pass from
 * the stored settings or the setters to the playing sounds and to the subscribed events.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "support/engine/test_engine.h"
#include "toolkit/sound/sound_components.h"
#include "toolkit/sound/sound_master.h"
#include "toolkit/sound/toggle_button.h"

namespace Solitaire::GameUtils {
namespace {

struct SoundTest : ::testing::Test, Testing::TestEngine {
    // With a factor of 1 the music's volume can be compared directly with the one that was set.
    SoundTest() { master.musicVolumeMult = 1; }

    SoundMaster& master = Spawn<SoundMaster>();
    int ended = 0;
    Action onEnd = Unowned([this] { ++ended; });
};

TEST_F(SoundTest, TheEleventhEffectIsDroppedUntilOthersEnd) {
    // Ten sounds may play at once, so the eleventh request is lost, not queued.
    for (int i = 0; i < 11; ++i) master.PlayClip(0, {"tick"}, onEnd);
    EXPECT_EQ(audio.sounds.size(), 10u);
    audio.sounds[0].playing = false;
    Frame();
    // Only the sound that ended reports; the dropped one did not, or the count would be 2.
    EXPECT_EQ(ended, 1);
    master.PlayClip(0, {"tick"});
    EXPECT_EQ(audio.sounds.size(), 11u);
}

TEST_F(SoundTest, SwitchingOffSilencesWhatPlaysWaitsOrComesLater) {
    // The manager reads its stored settings in its first frame, so that has to be over before the
    // switch is used.
    Frame();
    master.PlayClip(0, {"now"}, onEnd);
    master.PlayClip(0.2f, {"soon"}, onEnd);
    master.SetSound(false);
    master.PlayClip(0, {"later"}, onEnd);
    Wait(1);
    // Only the first clip ever reached the audio: the delayed one was still waiting and the last
    // came after the switch.
    ASSERT_EQ(audio.sounds.size(), 1u);
    EXPECT_FALSE(audio.sounds[0].playing);
    EXPECT_EQ(ended, 2);
}

TEST_F(SoundTest, MusicFadesWithinItsOwnVolumeEvenIfThatChangesMeanwhile) {
    master.music = {"tune"};
    // Without this flag SetVolumeMusic has no effect, as the next test shows.
    master.useMusicVolumeControl = true;
    Wait(0.5f);
    EXPECT_NEAR(audio.sounds.at(0).volume, 0.5f, 0.05f);
    // Comes halfway through the one-second fade from 0 to 1; the fade must end on the new 0.2, not
    // on the 1 it was heading for.
    master.SetVolumeMusic(0.2f);
    Wait(1);
    EXPECT_FLOAT_EQ(audio.sounds[0].volume, 0.2f);

    master.SetMusic(false);
    // Half of the fade from 0.2 to silence, hence 0.1. The sound is stopped only when the fade is
    // over.
    Wait(0.5f);
    EXPECT_NEAR(audio.sounds[0].volume, 0.1f, 0.01f);
    Wait(0.6f);
    EXPECT_FALSE(audio.sounds[0].playing);

    // Starts a new sound at index 1, silent at first, and does not resume the stopped one.
    master.SetMusic(true);
    EXPECT_EQ(audio.sounds.at(1).volume, 0);
    Wait(1.1f);
    EXPECT_TRUE(audio.sounds[1].playing && audio.sounds[1].loops);
    EXPECT_FLOAT_EQ(audio.sounds[1].volume, 0.2f);
}

TEST_F(SoundTest, WithoutAControlOfItsOwnTheMusicFollowsTheVolume) {
    // Lets the announcements of the first frame pass before the subscription, so that `audible`
    // holds only the changes made here.
    Frame();
    std::vector<bool> audible;
    master.VolumeMusicOnEvent.Subscribe(Unowned([&](bool on) { audible.push_back(on); }));
    // 0.5 changes nothing audible and sends no event, -1 is clamped to 0 and sends false, 1.5 is
    // clamped to 1 and sends true.
    for (const float volume : {0.5f, -1.f, 1.5f}) master.SetVolume(volume);
    master.SetVolumeMusic(0.3f);
    EXPECT_EQ(master.VolumeMusic(), 1);
    EXPECT_EQ(audible, (std::vector{false, true}));
}

TEST_F(SoundTest, AClickIsSilentWithoutAManager) {
    master.buttonClick = {"click"};
    auto& click = Spawn<ButtonClickSound>();
    click.ClickSound();
    master.Object().Destroy();
    Frame();
    click.ClickSound();
    EXPECT_EQ(audio.sounds.size(), 1u);
}

TEST_F(SoundTest, StoredSettingsAreReadAndAnnouncedInOrder) {
    // Stored before the first frame, in which the manager reads them.
    settings.SetInt("zr_soundon", 0);
    settings.SetFloat("zr_volume", 0.4f);
    settings.SetFloat("zr_volume_music", 0.9f);
    std::string heard;
    // Makes a listener that notes its name and the value. The value is `auto` because some events
    // carry a number and others a bool; the name is a view, which is fine for the literals passed
    // here.
    const auto note = [&](std::string_view name) {
        return Unowned([&heard, name](auto value) { heard += fmt::format("{} {} ", name, value); });
    };
    master.ChangeVolumeEvent.Subscribe(note("volume"));
    master.ChangeVolumeMusicEvent.Subscribe(note("music-volume"));
    master.ChangeMusicOnEvent.Subscribe(note("music"));
    master.ChangeSoundOnEvent.Subscribe(note("sound"));
    master.VolumeMusicOnEvent.Subscribe(note("music-audible"));
    master.VolumeOnEvent.Subscribe(note("audible"));
    Frame();
    // The stored music volume of 0.9 gives way to 0.4, since the music has no control of its own.
    // "audible" is about the volume, so it is true although the sound is switched off.
    EXPECT_EQ(heard, "volume 0.4 music-volume 0.4 music true sound false music-audible true audible true ");

    master.PlayClip(0, {"tick"});
    EXPECT_TRUE(audio.sounds.empty());
    master.SetSound(true);
    EXPECT_EQ(settings.GetInt("zr_soundon"), 1);
}

TEST_F(SoundTest, AStartingObjectChangesTheTrackAndAForcedStopIsImmediate) {
    master.music = {"tune"};
    // Long enough for the first track's fade-in to end before the track is changed.
    Wait(1.1f);
    Spawn<StartMusic>().startClip = {"march"};
    Frame();
    ASSERT_EQ(audio.sounds.size(), 2u);
    EXPECT_FALSE(audio.sounds[0].playing);
    EXPECT_EQ(audio.sounds[1].clip, "march");
    EXPECT_FLOAT_EQ(audio.sounds[1].volume, 1) << "no fade between two tracks";

    master.ForceStopMusic();
    // Checked without running a frame, unlike SetMusic(false), which fades first.
    EXPECT_FALSE(audio.sounds[1].playing);
}

TEST_F(SoundTest, AMuteSwitchFlipsAsItIsPressedAndTellsTheAudio) {
    using Kestrune::Controller::MuteType;
    auto& toggle = Show(Node().Size(300, 300).With<Image>()).Add<ToggleButton>();
    toggle.onMuteSprite = Sprite("muted");
    toggle.offMuteSprite = Sprite("loud");
    toggle.type = MuteType::Music;
    std::vector<std::pair<bool, MuteType>> told;
    toggle.setMute = Unowned([&](bool mute, MuteType type) { told.emplace_back(mute, type); });
    const auto picture = [&] { return toggle.Object().Get<Image>()->GetSprite().Name(); };
    Frame();
    EXPECT_EQ(picture(), "loud");

    Tap(toggle.Object());
    EXPECT_EQ(picture(), "muted");
    EXPECT_EQ(told, (std::vector{std::pair{true, MuteType::Music}}));
    EXPECT_TRUE(log.Contains("True"));
    // A volume above zero only brings the picture up to date; `setMute` is not called again, so
    // `told` keeps its single entry.
    toggle.CheckIsSoundMute(0.5f);
    EXPECT_EQ(picture(), "loud");
    EXPECT_EQ(told.size(), 1u);
}

}  // namespace
}  // namespace Solitaire::GameUtils
