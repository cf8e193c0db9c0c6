#pragma once

#include <chrono>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/host/audio_device.h"
#include "platform/desktop_device.h"
#include "platform/system_clock.h"

/// The few things in which the driver's host differs from the window's.
namespace Solitaire::Drive {

/// The real time of its making, plus the time that has been simulated.
class SimulatedClock final : public Platform::SystemClock {
public:
    std::chrono::system_clock::time_point UtcNow() const override {
        return _start + std::chrono::round<std::chrono::microseconds>(_elapsed);
    }
    void Advance(double seconds) { _elapsed += std::chrono::duration<double>(seconds); }

private:
    std::chrono::system_clock::time_point _start = std::chrono::system_clock::now();
    std::chrono::duration<double> _elapsed{0};
};

/// Notes what it is asked to open, and has a clipboard of its own.
class RecordingDevice final : public Platform::DesktopDevice {
public:
    using DesktopDevice::DesktopDevice;

    bool HasInternet() const override { return !offline && DesktopDevice::HasInternet(); }
    std::string ClipboardText() const override { return clipboard; }

    std::vector<std::string> openedUrls;
    std::string clipboard;
    /// Only changes what the device reports; calls still go out.
    bool offline = false;
    /// As on a desktop with no browser: addresses are still noted.
    bool openerFails = false;
    /// As with an opener that starts, and fails at the next frame.
    bool openerFailsLater = false;

    void Poll() override {
        for (const Action& failed : std::exchange(_failing, {})) failed();
    }

private:
    bool Launch(const std::string& url, Action failed) override {
        openedUrls.push_back(url);
        if (openerFailsLater) _failing.push_back(std::move(failed));
        return !openerFails;
    }
    bool Copy(const std::string& text) override {
        clipboard = text;
        return true;
    }

    std::vector<Action> _failing;
};

/// Makes no sound. Effects end at once, and loops last until they are stopped.
class RecordingAudio final : public AudioDevice {
public:
    Voice Play(const AudioClip& clip, float volume, bool loop) override {
        if (volume > 0) heard.push_back(clip.path);
        ++_lastVoice;
        if (loop) _loops.insert(_lastVoice);
        return _lastVoice;
    }
    void SetVolume(Voice /*voice*/, float /*volume*/) override {}
    void Stop(Voice voice) override { _loops.erase(voice); }
    bool IsPlaying(Voice voice) const override { return _loops.contains(voice); }

    std::vector<std::string> heard;

private:
    std::set<Voice> _loops;
    Voice _lastVoice = 0;
};

}  // namespace Solitaire::Drive
