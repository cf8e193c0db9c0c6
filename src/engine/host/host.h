#pragma once

namespace Solitaire {

class Assets;
class AudioDevice;
class Clock;
class Crypto;
class Device;
class HttpClient;
class LocationService;
class Random;
class Renderer;
class SettingsStore;

/// Everything that the game needs of the outside world. A new host implements these and runs the `Engine`.
struct HostServices {
    Assets& assets;
    AudioDevice& audio;
    Clock& clock;
    Crypto& crypto;
    Device& device;
    HttpClient& http;
    LocationService& location;
    Random& random;
    Renderer& renderer;
    SettingsStore& settings;
};

/// The services of the current engine, as in `Host().settings.GetInt("FirstPlay")`.
const HostServices& Host();

}  // namespace Solitaire
