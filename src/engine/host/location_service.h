#pragma once

#include "engine/host/host.h"

namespace Solitaire {

enum class LocationStatus { Stopped, Initializing, Running, Failed };

/// The position is in degrees. A host leaves at 0 what it does not know.
struct LocationFix {
    double latitude = 0;
    double longitude = 0;
    /// These two in metres.
    float altitude = 0;
    float horizontalAccuracy = 0;
    /// Seconds since 1970.
    double timestamp = 0;
};

/// The device's position. After `Start` it stays `Initializing` until it has a fix, which `LastFix` then gives, or has
/// failed.
class LocationService {
public:
    virtual ~LocationService() = default;

    virtual bool IsEnabledByUser() const = 0;
    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual LocationStatus Status() const = 0;
    virtual LocationFix LastFix() const = 0;
};

}  // namespace Solitaire
