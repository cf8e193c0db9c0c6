#pragma once

/// The settings keys that the sound manager and the audio controller share.
namespace Solitaire::GameUtils::SoundKeys {

/// 1 or 0.
inline constexpr char kSoundOn[] = "zr_soundon";
inline constexpr char kMusicOn[] = "zr_musicon";
/// From 0 to 1.
inline constexpr char kVolume[] = "zr_volume";
inline constexpr char kVolumeMusic[] = "zr_volume_music";

}  // namespace Solitaire::GameUtils::SoundKeys
