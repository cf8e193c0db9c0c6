/*
 * Checks when MixerAudio opens SDL's audio device and what becomes of sounds without one, by
 * choosing an SDL driver before the first sound and reading the outcome from SDL_mixer and the
 * log.
 */
#include "platform/mixer_audio.h"

#include <thread>

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "support/engine/log_capture.h"

namespace Solitaire::Testing {
namespace {

struct Audio : ::testing::Test {
    // Override priority lets the hint win over a driver named in the environment, which a hint of
    // normal priority would not.
    static void UseDriver(const char* name) { SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, name, SDL_HINT_OVERRIDE); }

    LogCapture log;
    Platform::MixerAudio audio{*Platform::FileAssets::OfThisProgram()};
};

TEST_F(Audio, OpensTheDeviceOnlyToBeHeardAndThenStartsTheLoopThatWaited) {
    UseDriver("dummy");
    const auto music = audio.Play({"Sounds/music"}, 0, true);
    audio.Update();
    EXPECT_FALSE(SDL_WasInit(SDL_INIT_AUDIO));

    audio.SetVolume(music, 0.5f);
    // A sound that does not exist is only found out once the device is open.
    const auto probe = audio.Play({"Sounds/none"}, 1, true);
    for (; audio.IsPlaying(probe); std::this_thread::yield()) {
        audio.Update();
        ASSERT_FALSE(log.Contains("silently"));
    }
    EXPECT_EQ(Mix_Playing(-1), 1);
    // Passing -1 only asks for the volume: half of the full 128 reads back as 64.
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);
    audio.Stop(music);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(Audio, WithoutADevicePlaysSilently) {
    UseDriver("no such driver");
    const auto effect = audio.Play({"Sounds/click"}, 1, false);
    audio.Update();
    audio.Update();
    EXPECT_FALSE(audio.IsPlaying(effect));
    EXPECT_EQ(log.Count("playing silently"), 1);
}

}  // namespace
}  // namespace Solitaire::Testing
