#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "geolocation/geocoder/area_data.h"

namespace Orvane::CountryReverseGeocode::Models {

/// A position on the globe, in degrees.
class GeoLocation {
public:
    GeoLocation() = default;
    GeoLocation(double longitude, double latitude) : Latitude(latitude), Longitude(longitude) {}
    virtual ~GeoLocation() = default;

    /// Either may be null, and two nulls are equal. Descriptions play no part.
    static bool AreEqual(const GeoLocation* a, const GeoLocation* b);
    /// Whether the two are equal when rounded, half to even, to `rounding` decimals. A null is close to nothing.
    static bool IsInCloseProximity(const GeoLocation* a, const GeoLocation* b, int rounding);
    /// Reads "POINT (longitude latitude)". An empty text gives nothing; a malformed one throws std::invalid_argument.
    static std::optional<GeoLocation> FromWellKnownText(std::string_view text);

    /// By the even-odd rule. The ring need not repeat its first point.
    bool IsInPolygon(std::span<const BorderPoint> polygonLocations) const;

    std::string SerializeToString() const;
    std::string ToWellKnownText() const;
    virtual std::string ToString() const;

    std::string Description;
    double Latitude = 0;
    double Longitude = 0;
};

}  // namespace Orvane::CountryReverseGeocode::Models
