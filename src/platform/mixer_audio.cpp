/*
 * Plays audio clips as numbered voices on a device that is opened late and in the background.
 * Starting a clip only records a voice; the update after each frame does the rest: it begins the
 * opening once some voice is above zero volume, collects the opened device when it is ready, gives
 * voices their channels and drops those that are over. The map of voices is the state that all of
 * this shares: a voice counts as playing for as long as it has an entry there, whether or not it
 * can be heard.
 */
#include "platform/mixer_audio.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include "engine/log.h"
#include "platform/owned.h"

namespace Solitaire::Platform {
namespace {

constexpr int kSampleRate = 44100;
// At 44100 samples a second this is a buffer of about 23 ms, which is also roughly how late a
// sound may start.
constexpr int kBufferSamples = 1024;
// Both the number of channels allocated on the device and the range that `KeepSounding` searches,
// so the two cannot drift apart.
constexpr int kChannels = 16;

/// SDL_mixer brings some forty libraries for music that the game never plays, and loading them at the start would hold
/// up the first frame. So it is loaded with the device, in the background.
struct MixerLibrary {
    decltype(&Mix_OpenAudioDevice) OpenAudioDevice;
    decltype(&Mix_CloseAudio) CloseAudio;
    decltype(&Mix_AllocateChannels) AllocateChannels;
    decltype(&Mix_LoadWAV) LoadWAV;
    decltype(&Mix_FreeChunk) FreeChunk;
    decltype(&Mix_PlayChannel) PlayChannel;
    decltype(&Mix_Playing) Playing;
    decltype(&Mix_Volume) Volume;
    decltype(&Mix_HaltChannel) HaltChannel;
    decltype(&Mix_Pause) Pause;
    decltype(&Mix_Resume) Resume;
};

template <class Function>
bool Resolve(void* library, const char* name, Function*& function) {
    function = reinterpret_cast<Function*>(dlsym(library, name));
    return function != nullptr;
}

std::optional<MixerLibrary> LoadMixerLibrary() {
    // Kept until the process ends, as SDL's own libraries are.
    void* library = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!library) return std::nullopt;
    MixerLibrary mix{};
    const bool whole =
        Resolve(library, "Mix_OpenAudioDevice", mix.OpenAudioDevice) &&
        Resolve(library, "Mix_CloseAudio", mix.CloseAudio) &&
        Resolve(library, "Mix_AllocateChannels", mix.AllocateChannels) &&
        Resolve(library, "Mix_LoadWAV", mix.LoadWAV) && Resolve(library, "Mix_FreeChunk", mix.FreeChunk) &&
        Resolve(library, "Mix_PlayChannel", mix.PlayChannel) && Resolve(library, "Mix_Playing", mix.Playing) &&
        Resolve(library, "Mix_Volume", mix.Volume) && Resolve(library, "Mix_HaltChannel", mix.HaltChannel) &&
        Resolve(library, "Mix_Pause", mix.Pause) && Resolve(library, "Mix_Resume", mix.Resume);
    // One missing function makes the whole library count as missing, so callers need to test only
    // `Mix()` and not single pointers.
    return whole ? std::optional(mix) : std::nullopt;
}

/// Null until a device has been opened, and for good if the library is missing.
const MixerLibrary* Mix() {
    // The first call loads the library on the thread that makes it. That call has to come from
    // `Mixer::Open`, so elsewhere `Mix()` is used only once there is a mixer or a voice has a
    // channel.
    static const std::optional<MixerLibrary> library = LoadMixerLibrary();
    return library ? &*library : nullptr;
}

void FreeChunk(Mix_Chunk* sound) {
    Mix()->FreeChunk(sound);
}

// Half volume gives 64 of 128. The clamp also keeps negative values away from Mix_Volume, which
// would take them as a query and change nothing.
int Level(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

Mix_Chunk* Load(const std::filesystem::path& file) {
    Mix_Chunk* sound = Mix()->LoadWAV(file.c_str());
    // A sound that had to be converted comes in a buffer several times its size.
    void* fitted = sound && sound->alen > 0 ? SDL_realloc(sound->abuf, sound->alen) : nullptr;
    // When the reallocation fails, the old buffer is still valid and stays in use.
    if (fitted) sound->abuf = static_cast<Uint8*>(fitted);
    return sound;
}

}  // namespace

/// The open device, with every sound in its format.
class MixerAudio::Mixer {
public:
    /// Touches nothing of the game's, and may run on any thread.
    static std::unique_ptr<Mixer> Open(FileAssets assets) {
        // Mono, 16 bits in the machine's byte order. The final 0 permits no change of format, so
        // SDL converts if the hardware wants another.
        if (!Mix() || Mix()->OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) != 0) {
            return nullptr;
        }
        auto mixer = std::make_unique<Mixer>();
        Mix()->AllocateChannels(kChannels);
        for (const std::string& name : assets.List("Sounds")) {
            const std::string path = "Sounds/" + name;
            // A file that fails to load leaves a null entry, which `Find` reports just like an
            // unknown path.
            mixer->_sounds[path].reset(Load(assets.Locate(path, ".wav")));
        }
        return mixer;
    }

    ~Mixer() {
        // Members are destroyed after the destructor's body, so without this the chunks would be
        // freed only after the audio had been closed.
        _sounds.clear();
        Mix()->CloseAudio();
    }

    Mix_Chunk* Find(const AudioClip& clip) const {
        const auto sound = _sounds.find(clip.path);
        return sound == _sounds.end() ? nullptr : sound->second.get();
    }

private:
    std::map<std::string, Owned<Mix_Chunk, FreeChunk>> _sounds;
};

MixerAudio::MixerAudio(FileAssets assets) : _assets(std::move(assets)) {}

MixerAudio::~MixerAudio() {
    // Waits for an opening still under way, so that a device it yields is closed here, before
    // SDL's audio stops.
    if (_opening.valid()) _mixer = _opening.get();
    _mixer.reset();
    if (_sdlAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioDevice::Voice MixerAudio::Play(const AudioClip& clip, float volume, bool loop) {
    _voices.emplace(++_lastVoice, Playing{clip, volume, loop});
    return _lastVoice;
}

void MixerAudio::SetVolume(Voice voice, float volume) {
    const auto found = _voices.find(voice);
    if (found == _voices.end()) return;
    // Kept even without a channel: `KeepSounding` applies it when the voice gets one.
    found->second.volume = volume;
    if (found->second.channel) Mix()->Volume(*found->second.channel, Level(volume));
}

void MixerAudio::Stop(Voice voice) {
    const auto stopped = _voices.extract(voice);
    if (stopped && stopped.mapped().channel) Mix()->HaltChannel(*stopped.mapped().channel);
}

void MixerAudio::Update() {
    if (!_opened && std::ranges::any_of(_voices, [](const auto& voice) { return voice.second.volume > 0; })) Open();
    // A wait of zero seconds only polls. Taking the result leaves the future invalid, so this
    // branch runs once.
    if (_opening.valid() && _opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        _mixer = _opening.get();
        if (!_mixer) {
            Log::Info("The sound device cannot be opened; playing silently");
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            _sdlAudio = false;
        }
    }
    for (auto voice = _voices.begin(); voice != _voices.end();) {
        voice = KeepSounding(voice->second) ? std::next(voice) : _voices.erase(voice);
    }
}

void MixerAudio::SetPaused(bool paused) {
    if (_mixer) (paused ? Mix()->Pause : Mix()->Resume)(-1);
}

void MixerAudio::Open() {
    // Set before the outcome is known, so a failure is not tried again on every frame.
    _opened = true;
    _sdlAudio = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (_sdlAudio) {
        _opening = std::async(std::launch::async, &Mixer::Open, _assets);
    } else {
        Log::Info("There is no sound device ({}); playing silently", SDL_GetError());
    }
}

bool MixerAudio::KeepSounding(Playing& voice) const {
    // Without a device a single sound is over at once, while a loop stays and starts if the device
    // becomes ready.
    if (!_mixer) return voice.loop;
    if (voice.channel) return Mix()->Playing(*voice.channel) != 0;

    Mix_Chunk* sound = _mixer->Find(voice.clip);
    if (!sound) {
        Log::Warning("There is no sound {}", voice.clip.path);
        return false;
    }
    for (int channel = 0; channel < kChannels; ++channel) {
        const auto holdsIt = [channel](const auto& other) { return other.second.channel == channel; };
        if (std::ranges::any_of(_voices, holdsIt)) continue;
        voice.channel = channel;
        // Set before playing, or the sound would begin at the level that the channel's last voice
        // left behind.
        Mix()->Volume(channel, Level(voice.volume));
        return Mix()->PlayChannel(channel, sound, voice.loop ? -1 : 0) == channel;
    }
    // With all 16 channels held, a loop waits for a later update and a single sound is dropped.
    return voice.loop;
}

}  // namespace Solitaire::Platform
