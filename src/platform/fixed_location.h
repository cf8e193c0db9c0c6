#pragma once

#include <optional>

#include "engine/host/location_service.h"

namespace Solitaire::Platform {

/// Answers at once with the position it was given, and is switched off without one.
class FixedLocation final : public LocationService {
public:
    explicit FixedLocation(std::optional<LocationFix> position) : _position(position) {}

    bool IsEnabledByUser() const override { return _position.has_value(); }
    void Start() override { _status = _position ? LocationStatus::Running : LocationStatus::Failed; }
    void Stop() override { _status = LocationStatus::Stopped; }
    LocationStatus Status() const override { return _status; }
    LocationFix LastFix() const override { return _position.value_or(LocationFix{}); }

private:
    std::optional<LocationFix> _position;
    LocationStatus _status = LocationStatus::Stopped;
};

}  // namespace Solitaire::Platform
