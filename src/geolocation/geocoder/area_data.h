#pragma once

#include <limits>
#include <string>
#include <vector>

namespace Orvane::CountryReverseGeocode::Models {

/// A corner of a border, in degrees. A number that the data left out is NaN.
struct BorderPoint {
    double longitude = std::numeric_limits<double>::quiet_NaN();
    double latitude = std::numeric_limits<double>::quiet_NaN();
};

using Ring = std::vector<BorderPoint>;

/// A country or a state with its border. Every ring counts as area; there are no holes.
struct AreaData {
    std::string id;
    std::string name;
    std::vector<Ring> coordinates;
};

/// What a lookup tells of the area it found.
struct LocationInfo {
    static LocationInfo FromAreaData(const AreaData& area) { return {area.id, area.name}; }

    std::string Id;
    std::string Name;
};

}  // namespace Orvane::CountryReverseGeocode::Models
