#pragma once

#include <cstddef>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "geolocation/geocoder/area_data.h"

namespace Orvane::CountryReverseGeocode::Data {

/// Reads a JSON array of areas in as many instalments as the caller likes, without building a JSON document.
class AreaReader {
public:
    explicit AreaReader(std::string json) : _json(std::move(json)) {}

    /// Reads whole areas until `points` more points are in, or to the end. Returns whether the end has been reached.
    /// Throws std::runtime_error if the text is not an array of named areas.
    bool Read(std::size_t points = std::numeric_limits<std::size_t>::max());

    /// Whether a point so far had fewer than two numbers, on which a lookup would fail.
    bool MetIncompletePoint() const { return _metIncompletePoint; }
    std::vector<Models::AreaData> TakeAreas() { return std::move(_areas); }

private:
    bool Accept(char symbol);
    void Expect(char symbol);

    std::istringstream _json;
    std::vector<Models::AreaData> _areas;
    bool _metIncompletePoint = false;
};

}  // namespace Orvane::CountryReverseGeocode::Data
