#pragma once

#include "engine/host/host.h"

namespace Solitaire {

enum class LocationStatus { Stopped, Initializing, Running, Failed };

/// In degrees.
struct LocationFix {
    double latitude = 0;
    double longitude = 0;
};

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
