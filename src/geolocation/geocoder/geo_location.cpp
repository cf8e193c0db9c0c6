/*
 * Compares positions, converts them to and from well-known text, and tests whether they lie in a
 * ring. The text form puts the longitude first. The ring test treats degrees as plain coordinates
 * on a flat map.
 */
#include "geolocation/geocoder/geo_location.h"

#include <cmath>
#include <locale>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>

namespace Orvane::CountryReverseGeocode::Models {

bool GeoLocation::AreEqual(const GeoLocation* a, const GeoLocation* b) {
    if (a == b) return true;
    return a && b && a->Latitude == b->Latitude && a->Longitude == b->Longitude;
}

bool GeoLocation::IsInCloseProximity(const GeoLocation* a, const GeoLocation* b, int rounding) {
    // This test comes first, so two nulls are not close although AreEqual calls them equal.
    if (!a || !b) return false;
    if (a == b) return true;
    const double scale = std::pow(10.0, rounding);
    // Values are close when they round to the same step, whatever their distance: to one decimal,
    // 2.06 and 2.14 both give 21, while 2.04 gives 20.
    const auto close = [scale](double x, double y) { return std::nearbyint(x * scale) == std::nearbyint(y * scale); };
    return close(a->Latitude, b->Latitude) && close(a->Longitude, b->Longitude);
}

std::optional<GeoLocation> GeoLocation::FromWellKnownText(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const auto open = text.find('(');
    // Without an opening bracket the search starts at npos and finds nothing, so the test below
    // covers both brackets.
    const auto close = text.find(')', open);
    if (close != std::string_view::npos) {
        std::istringstream numbers{std::string(text.substr(open + 1, close - open - 1))};
        // Under a global locale with a decimal comma, 2.5 would not be read as one number.
        numbers.imbue(std::locale::classic());
        if (GeoLocation location; numbers >> location.Longitude >> location.Latitude) return location;
    }
    throw std::invalid_argument(fmt::format("Not a point in well-known text: {}", text));
}

bool GeoLocation::IsInPolygon(std::span<const BorderPoint> polygonLocations) const {
    if (polygonLocations.empty()) return false;
    bool inside = false;
    const BorderPoint* previous = &polygonLocations.back();
    for (const BorderPoint& point : polygonLocations) {
        // Half-open, so that a ray through a corner counts it once and a horizontal edge never counts.
        const bool crossesLatitude = (point.latitude <= Latitude) != (previous->latitude <= Latitude);
        if (crossesLatitude) {
            const double width = previous->longitude - point.longitude;
            const double height = previous->latitude - point.latitude;
            // Counts the edges east of the position. On an edge from (10, 0) to (20, 10), latitude
            // 5 is crossed at 15, so longitude 12 flips the result and 17 does not. The height
            // cannot be 0, as the two latitudes lie on different sides.
            if (Longitude < width * (Latitude - point.latitude) / height + point.longitude) inside = !inside;
        }
        previous = &point;
    }
    return inside;
}

std::string GeoLocation::SerializeToString() const {
    // The two blanks at the end stand before an elevation and a measure, which a position here never has.
    return fmt::format("{} {}  ", Longitude, Latitude);
}

std::string GeoLocation::ToWellKnownText() const {
    return fmt::format("POINT ({})", SerializeToString());
}

std::string GeoLocation::ToString() const {
    return SerializeToString();
}

}  // namespace Orvane::CountryReverseGeocode::Models
