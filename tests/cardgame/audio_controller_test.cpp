/*
 * Checks which sounds are audible after effects are played by type, name or number, and after
 * sound and music are switched or turned down. An AudioController and a SoundMaster share one
 * object, and the test engine records the sounds of both. Launch() replaces that object but keeps
 * the engine, so settings that still hold afterwards must have been stored.
 */
#include "cardgame/audio_controller.h"

#include <gtest/gtest.h>

#include "support/engine/test_engine.h"
#include "toolkit/sound/sound_master.h"

namespace Kestrune::Controller {
namespace {

using AudioType = AudioController::AudioType;
using GameUtils::SoundMaster;

struct AudioControllerTest : ::testing::Test, Testing::TestEngine {
    AudioControllerTest() { Launch(); }

    /// Starts afresh from what is stored.
    void Launch() {
        // There is nothing to destroy on the first launch. On later ones the frame that follows
        // lets the old object go before its successor is built.
        if (effects) effects->Object().Destroy();
        Frame();
        audio.sounds.clear();
        const Node node;
        auto& master = node.Add<SoundMaster>();
        master.music = {"music"};
        master.buttonClick = {"tap"};
        master.musicVolumeMult = 1;
        master.useMusicVolumeControl = true;
        effects = node.Add<AudioController>();
        effects->mainSource = node.Add<AudioSource>();
        effects->win = {"win"};
        effects->buttonClick = {"click"};
        effects->moveToAce = {{"do"}, {"re"}, {"mi"}};
        Show(node);
        Wait(1.1f);
    }

    /// What can be heard now, with its volume.
    std::string Heard() const {
        std::string heard;
        for (const auto& sound : audio.sounds) {
            // Sounds that are stopped or at volume 0 are left out. The others appear in the order
            // of the record, as in `music:1 win:1 `.
            if (sound.playing && sound.volume > 0) heard += fmt::format("{}:{} ", sound.clip, sound.volume);
        }
        return heard;
    }

    // One sound from each of the two components, so that a setting which reaches just one of them
    // shows.
    void MakeNoise() {
        effects->Play(AudioType::Win);
        SoundMaster::Instance()->SoundPlayClick(0);
    }

    Ref<AudioController> effects;
};

TEST_F(AudioControllerTest, QuickFoundationMovesClimbTheScale) {
    // Half a second between moves climbs from do to mi, where the fourth move stays, as there is
    // no higher note. The pause of 1.5 seconds then sends the fifth back to do.
    for (const float pause : {0.5f, 0.5f, 0.5f, 1.5f, 0.f}) {
        effects->Play(AudioType::MoveToAce);
        Wait(pause);
    }
    EXPECT_EQ(Heard(), "music:1 do:1 re:1 mi:1 mi:1 do:1 ");
}

TEST_F(AudioControllerTest, EffectsCanBeNamedOrNumbered) {
    for (const char* name : {"Win", "6", "012", "99999999999", "Nope", ""}) effects->Play(name);
    EXPECT_EQ(Heard(), "music:1 win:1 win:1 click:1 click:1 ");
    // Text made of digits is taken as an index, and the message repeats it as given, with its
    // leading zero or its excess of digits.
    EXPECT_EQ(log.Count("Index 012 is not defined in enum AudioType"), 1);
    EXPECT_EQ(log.Count("Index 99999999999 is not defined in enum AudioType"), 1);
}

TEST_F(AudioControllerTest, TheSwitchesSilenceEverythingAndSurviveARestart) {
    MakeNoise();
    effects->SetMute(true, MuteType::Sound);
    MakeNoise();
    EXPECT_EQ(Heard(), "music:1 ");
    effects->SetMusic(false);
    Wait(1.1f);
    EXPECT_EQ(Heard(), "");

    Launch();
    MakeNoise();
    EXPECT_EQ(Heard(), "");
    EXPECT_FALSE(effects->SoundOn() || effects->MusicOn());
    effects->SetSound(true);
    MakeNoise();
    // Each effect is heard once, so the noise made while the sound was off does not come back. The
    // music stays off, as it has its own switch.
    EXPECT_EQ(Heard(), "win:1 tap:1 ");
}

TEST_F(AudioControllerTest, TheVolumesReachEverythingAndSurviveARestart) {
    effects->SetVolumeSound(0.5f);
    effects->SetVolumeMusic(0.25f);
    // The second pass follows a relaunch and must hear the same without setting the volumes again.
    for (int run = 0; run < 2; ++run, Launch()) {
        MakeNoise();
        EXPECT_EQ(Heard(), "music:0.25 win:0.5 tap:0.5 ");
        EXPECT_EQ(effects->VolumeMusic(), 0.25f);
    }
}

}  // namespace
}  // namespace Kestrune::Controller
