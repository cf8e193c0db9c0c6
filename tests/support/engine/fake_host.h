/*
 * Replaces the host's services with plain objects that keep their state in public fields. A test
 * sets a field to decide what the code under test will find, and reads one to see what that code
 * did. Nothing moves by itself: the clock stands, sounds play on and requests stay open until the
 * test, or a hook it has set, changes them.
 */
#pragma once

#include <map>

#include "engine/host/assets.h"
#include "engine/host/audio_device.h"
#include "engine/host/clock.h"
#include "engine/host/crypto.h"
#include "engine/host/device.h"
#include "engine/host/http_client.h"
#include "engine/host/location_service.h"
#include "engine/host/renderer.h"
#include "engine/host/settings_store.h"

/// Stand-ins for the host's services whose state a test can read and set.
namespace Solitaire::Testing {

/// Every picture exists, and is 100 pixels square.
struct FakeAssets : Assets {
    std::optional<std::string> ReadText(std::string_view path) override;
    // An unknown folder gives an empty list, and looking it up adds an empty entry for it to the
    // map.
    std::vector<std::string> List(std::string_view folder) override { return folders[std::string(folder)]; }
    std::optional<Vec2> PictureSize(std::string_view /*path*/) override { return Vec2(100); }

    std::map<std::string, std::string, std::less<>> texts;
    std::map<std::string, std::vector<std::string>> folders;
};

/// A voice plays until it is stopped, or the test clears its flag.
struct FakeAudio : AudioDevice {
    struct Sound {
        std::string clip;
        float volume;
        bool loops;
        bool playing = true;
    };

    Voice Play(const AudioClip& clip, float volume, bool loop) override;
    void SetVolume(Voice voice, float volume) override { sounds.at(voice).volume = volume; }
    void Stop(Voice voice) override { sounds.at(voice).playing = false; }
    bool IsPlaying(Voice voice) const override { return sounds.at(voice).playing; }

    // A voice is an index into this list, so entries are kept after they stop. An index outside
    // the list makes `at` throw.
    std::vector<Sound> sounds;
};

struct FakeClock : Clock {
    std::chrono::system_clock::time_point UtcNow() const override { return now; }
    // Takes the date from the UTC time, as if the device were in that zone.
    std::chrono::year_month_day LocalDate() const override { return std::chrono::floor<std::chrono::days>(now); }

    std::chrono::system_clock::time_point now = std::chrono::sys_days(std::chrono::January / 5 / 2026);
};

/// Real Base64; sealing only disguises.
struct FakeCrypto : Crypto {
    std::string EncodeBase64(std::string_view bytes) const override;
    std::optional<std::string> DecodeBase64(std::string_view text) const override;
    std::string Seal(std::string_view secret) const override { return '!' + EncodeBase64(secret); }
    // The leading mark tells sealed text from other text: "abc" is sealed as "!YWJj", and "YWJj"
    // without the mark gives nothing.
    std::optional<std::string> Unseal(std::string_view sealed) const override {
        return sealed.starts_with('!') ? DecodeBase64(sealed.substr(1)) : std::nullopt;
    }
};

struct FakeDevice : Device {
    std::string UniqueIdentifier() const override { return identifier; }
    std::string ApplicationVersion() const override { return version; }
    bool HasInternet() const override { return online; }
    // Reports success and never runs the failure action; the address is only noted.
    bool OpenUrl(std::string_view url, Action failed) override;
    bool OpenApplicationSettings() override { return false; }
    // Behaves like a device without a share sheet: the link replaces the clipboard's text, and the
    // outcome says so.
    ShareOutcome Share(std::string_view link) override;
    std::string ClipboardText() const override { return clipboard; }
    void SetBackKeyLeavesApplication(bool leaves) override { backKeyLeaves = leaves; }

    std::string identifier = "0123456789abcdef0123456789abcdef";
    std::string version = "1.0.0";
    std::string clipboard;
    std::vector<std::string> openedUrls;
    bool online = true;
    bool backKeyLeaves = false;
};

/// Keeps every request. One that has been given a result completes in the next frame.
struct FakeHttp : HttpClient {
    struct Call {
        void Reply(int status, std::string body = {}) {
            // Only stores the result. The completion runs in the next Poll, so several calls can
            // be answered before the client sees any of them.
            result = HttpResult{RequestState::Finished, HttpReply{status, "Status", std::move(body)}};
        }
        void Fail(RequestState state) {
            // Of the states given here, only a connection that timed out proves that the request
            // never left. After the others the service may have acted on it.
            result = HttpResult{.state = state, .neverSent = state == RequestState::ConnectionTimedOut};
        }
        /// As when nothing listens: nothing is sent.
        void Refuse() { result = HttpResult{.error = "Could not connect to server", .neverSent = true}; }
        /// "" when the request has no such header.
        std::string Header(std::string_view name) const;

        HttpRequest request;
        Completion completion;
        // Empty while the call is on its way. A test that leaves it so has a service that hangs.
        std::optional<HttpResult> result;
    };

    void Send(HttpRequest request, Completion completion) override;
    void Poll() override;
    /// The calls whose address ends so, oldest first.
    std::vector<Call*> To(std::string_view urlEnd) const;

    // Held by pointer, so a Call& that a test keeps stays valid while further calls are added.
    // Clearing the list ends that, and drops completions that have not run.
    std::vector<std::unique_ptr<Call>> calls;
    /// Sees each call as it is sent, and may answer it.
    std::function<void(Call&)> server;
};

struct FakeLocation : LocationService {
    bool IsEnabledByUser() const override { return enabled; }
    void Start() override { started = true; }
    void Stop() override { started = false; }
    // Until Start the status is Stopped, whatever `statusOnceStarted` says, so a test can set a
    // failure in advance.
    LocationStatus Status() const override { return started ? statusOnceStarted : LocationStatus::Stopped; }
    LocationFix LastFix() const override { return fix; }

    bool enabled = false;
    bool started = false;
    LocationStatus statusOnceStarted = LocationStatus::Running;
    LocationFix fix;
};

/// Every character is half an em wide.
struct FakeRenderer : Renderer {
    // Three characters at size 20 measure 30, so a test can work out by hand where a line breaks.
    float MeasureText(std::string_view line, const Font& font) override;
    Vec2 PixelSize() const override { return pixelSize; }
    void Prepare(const PictureShape& /*picture*/, Vec2 /*size*/) override {}
    void BeginScene() override {}
    bool IsPreparing() const override { return preparing; }
    void Present(const DrawList& /*frame*/) override { ++framesDrawn; }

    Vec2 pixelSize{540, 960};
    int framesDrawn = 0;
    bool preparing = false;
};

struct MemorySettings : SettingsStore {
    std::optional<Value> Find(std::string_view key) override;
    // Replaces a value already under the key, even one of another type.
    void Store(std::string_view key, Value value) override { values[std::string(key)] = std::move(value); }
    void DeleteKey(std::string_view key) override { values.erase(std::string(key)); }

    // Starts empty for each object, so a test sees just the keys that were stored during it.
    std::map<std::string, Value, std::less<>> values;
};

}  // namespace Solitaire::Testing
