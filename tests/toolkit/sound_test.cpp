#include <gtest/gtest.h>

#include "support/engine/test_engine.h"
#include "toolkit/sound/sound_components.h"
#include "toolkit/sound/sound_master.h"

namespace Solitaire::GameUtils {
namespace {

struct SoundTest : ::testing::Test, Testing::TestEngine {
    SoundTest() { master.musicVolumeMult = 1; }

    SoundMaster& master = Spawn<SoundMaster>();
    int ended = 0;
    Action onEnd = Unowned([this] { ++ended; });
};

TEST_F(SoundTest, TheEleventhEffectIsDroppedUntilOthersEnd) {
    for (int i = 0; i < 11; ++i) master.PlayClip(0, {"tick"}, onEnd);
    EXPECT_EQ(audio.sounds.size(), 10u);
    audio.sounds[0].playing = false;
    Frame();
    EXPECT_EQ(ended, 1);
    master.PlayClip(0, {"tick"});
    EXPECT_EQ(audio.sounds.size(), 11u);
}

TEST_F(SoundTest, SwitchingOffSilencesWhatPlaysWaitsOrComesLater) {
    Frame();
    master.PlayClip(0, {"now"}, onEnd);
    master.PlayClip(0.2f, {"soon"}, onEnd);
    master.SetSound(false);
    master.PlayClip(0, {"later"}, onEnd);
    Wait(1);
    ASSERT_EQ(audio.sounds.size(), 1u);
    EXPECT_FALSE(audio.sounds[0].playing);
    EXPECT_EQ(ended, 2);
}

TEST_F(SoundTest, MusicFadesWithinItsOwnVolumeEvenIfThatChangesMeanwhile) {
    master.music = {"tune"};
    master.useMusicVolumeControl = true;
    Wait(0.5f);
    EXPECT_NEAR(audio.sounds.at(0).volume, 0.5f, 0.05f);
    master.SetVolumeMusic(0.2f);
    Wait(1);
    EXPECT_FLOAT_EQ(audio.sounds[0].volume, 0.2f);

    master.SetMusic(false);
    Wait(0.5f);
    EXPECT_NEAR(audio.sounds[0].volume, 0.1f, 0.01f);
    Wait(0.6f);
    EXPECT_FALSE(audio.sounds[0].playing);

    master.SetMusic(true);
    EXPECT_EQ(audio.sounds.at(1).volume, 0);
    Wait(1.1f);
    EXPECT_TRUE(audio.sounds[1].playing && audio.sounds[1].loops);
    EXPECT_FLOAT_EQ(audio.sounds[1].volume, 0.2f);
}

TEST_F(SoundTest, WithoutAControlOfItsOwnTheMusicFollowsTheVolume) {
    Frame();
    std::vector<bool> audible;
    master.VolumeMusicOnEvent.Subscribe(Unowned([&](bool on) { audible.push_back(on); }));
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

}  // namespace
}  // namespace Solitaire::GameUtils
