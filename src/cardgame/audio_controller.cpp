/*
 * Plays the game's sound effects and keeps the sound and music settings. The Play overloads turn a
 * name or a number into a kind, whose clip comes from a table, except that cards reaching the
 * foundations step through a series. A setter stores the new state, updates the source or the
 * SoundMaster and raises events, while PlayOnce is the one gate to the source and keeps silent
 * when sound is off.
 */
#include "cardgame/audio_controller.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/game_time.h"
#include "engine/host/settings_store.h"
#include "toolkit/sound/sound_master.h"

namespace Kestrune::Controller {
namespace {

using GameUtils::SoundMaster;
namespace SoundKeys = GameUtils::SoundKeys;

/// A longer pause between two foundation moves starts their series again.
constexpr double kMoveToAceResetTime = 1;

// Ties the name of a kind to the member that holds its clip. The position in the table is the
// number of the kind, so a new AudioType needs its row at the same place.
struct Effect {
    std::string_view name;
    AudioClip AudioController::*clip;
};

// In the order of `AudioType`.
constexpr std::array<Effect, 10> kEffects{{
    {"ButtonClick", &AudioController::buttonClick},
    {"Error", &AudioController::error},
    {"Move", &AudioController::move},
    {"MoveToWaste", &AudioController::moveToWaste},
    {"MoveToPack", &AudioController::moveToPack},
    {"MoveToAce", nullptr},
    {"Win", &AudioController::win},
    {"Hint", &AudioController::hint},
    {"WindowClose", &AudioController::windowClose},
    {"WindowOpen", &AudioController::windowOpen},
}};

bool IsKind(int index) {
    return index >= 0 && index < std::ssize(kEffects);
}

}  // namespace

// Switches never stored count as on and volumes as full. A stored volume out of range is brought
// into it, so 1.7 becomes 1.
void AudioController::OnCreate() {
    MonoSingletonGeneric::OnCreate();
    SettingsStore& settings = Host().settings;
    _soundOn = settings.GetInt(SoundKeys::kSoundOn, 1) > 0;
    _musicOn = settings.GetInt(SoundKeys::kMusicOn, 1) > 0;
    _volume = std::clamp(settings.GetFloat(SoundKeys::kVolume, 1), 0.f, 1.f);
    _volumeMusic = std::clamp(settings.GetFloat(SoundKeys::kVolumeMusic, 1), 0.f, 1.f);
    ApplyToSource();
}

void AudioController::Play(AudioType type) {
    // Must be caught before the lookup, because its row holds a null member pointer, which may not
    // be followed.
    if (type == AudioType::MoveToAce) return PlayMoveToAceLogic();
    const int index = static_cast<int>(type);
    if (IsKind(index)) PlayOnce(this->*kEffects[index].clip);
}

void AudioController::Play(int audioClipIndex) {
    if (!IsKind(audioClipIndex)) return Log::Error("Index {} is not defined in enum AudioType", audioClipIndex);
    Play(static_cast<AudioType>(audioClipIndex));
}

// "Win" and "6" both play the win, "6x" is a click, and "12" is logged as an error.
void AudioController::Play(std::string_view audioClipName) {
    const auto named = std::ranges::find(kEffects, audioClipName, &Effect::name);
    if (named != kEffects.end()) return Play(static_cast<int>(named - kEffects.begin()));

    int index = 0;
    const char* end = audioClipName.data() + audioClipName.size();
    const auto [stop, failure] = std::from_chars(audioClipName.data(), end, index);
    // Empty text needs its own test, as parsing it also stops at its end.
    if (audioClipName.empty() || stop != end) return Play(AudioType::ButtonClick);
    // Named as it was given, which may be too large a number for an index.
    if (failure != std::errc() || !IsKind(index)) {
        return Log::Error("Index {} is not defined in enum AudioType", audioClipName);
    }
    Play(index);
}

void AudioController::SetSound(bool on) {
    // Stores the new state and compares the old one. A call that changes nothing ends here, so a
    // listener that sets the same value again causes no endless round.
    if (std::exchange(_soundOn, on) == on) return;
    Host().settings.SetInt(SoundKeys::kSoundOn, on);
    ApplyToSource();
    if (auto* master = SoundMaster::Instance()) master->SetSound(on);
    ChangeSoundOnEvent(on);
}

// The source is left alone, since it plays only effects.
void AudioController::SetMusic(bool on) {
    if (std::exchange(_musicOn, on) == on) return;
    Host().settings.SetInt(SoundKeys::kMusicOn, on);
    if (auto* master = SoundMaster::Instance()) master->SetMusic(on);
    ChangeMusicOnEvent(on);
}

// Muted means switched off, hence the negation.
void AudioController::SetMute(bool state, MuteType muteType) {
    switch (muteType) {
        case MuteType::Sound:
            return SetSound(!state);
        case MuteType::Music:
            return SetMusic(!state);
    }
    Log::Error("Argument out of range: muteType");
}

void AudioController::SetVolumeSound(float value) {
    // The lines below read `_volume`, so it has to be changed first, and the sample comes last to
    // be heard at the new level.
    GameUtils::ChangeVolume(_volume, value, ChangeVolumeEvent, VolumeOnEvent);
    ApplyToSource();
    if (auto* master = SoundMaster::Instance()) master->SetVolume(_volume);
    PlayOnce(hint);
}

void AudioController::SetVolumeMusic(float volume) {
    GameUtils::ChangeVolume(_volumeMusic, volume, ChangeVolumeMusicEvent, VolumeMusicOnEvent);
    if (auto* master = SoundMaster::Instance()) master->SetVolumeMusic(_volumeMusic);
}

// With three clips, cards at 10.0, 10.4, 10.9 and 12.0 seconds play clips 0, 1, 2 and 0, as the
// last gap is over a second. A quick series longer than the list stays on its final clip.
void AudioController::PlayMoveToAceLogic() {
    const double now = GameTime::Now();
    // The time is renewed at every card, so the gap counts from the previous card and not from the
    // start of the series.
    if (now - std::exchange(_moveToAceLastPlayTime, now) >= kMoveToAceResetTime) {
        _moveToAceClipIdToPlay = 0;
    } else if (_moveToAceClipIdToPlay + 1 < moveToAce.size()) {
        ++_moveToAceClipIdToPlay;
    }

    // Also false for an empty list, where the index stays 0.
    if (_moveToAceClipIdToPlay < moveToAce.size() && moveToAce[_moveToAceClipIdToPlay]) {
        PlayOnce(moveToAce[_moveToAceClipIdToPlay]);
    } else {
        Log::Error("MoveToAce index {} not define any AudioClip.", _moveToAceClipIdToPlay);
    }
}

void AudioController::PlayOnce(const AudioClip& clip) {
    if (_soundOn && mainSource && clip) mainSource->PlayOneShot(clip);
}

// The source keeps its own mute and volume, so this must follow every change to `_soundOn` or
// `_volume`.
void AudioController::ApplyToSource() {
    if (!mainSource) return;
    mainSource->SetMuted(!_soundOn);
    mainSource->SetVolume(_volume);
}

}  // namespace Kestrune::Controller
