#pragma once

#include <string>
#include <vector>

#include "geolocation/geocoder/area_data.h"

namespace Orvane::CountryReverseGeocode::Data {

/// A source of areas, in the order in which a lookup tries them.
class IReverseGeocodeDataProvider {
public:
    virtual ~IReverseGeocodeDataProvider() = default;
    virtual const std::vector<Models::AreaData>& Data() const = 0;
};

/// The areas of a JSON text.
class JsonDataProvider final : public IReverseGeocodeDataProvider {
public:
    /// Reads the whole text at once. Throws std::runtime_error if it is malformed.
    explicit JsonDataProvider(std::string json);
    /// Takes what an AreaReader has read in instalments.
    explicit JsonDataProvider(std::vector<Models::AreaData> areas) : _areas(std::move(areas)) {}

    const std::vector<Models::AreaData>& Data() const override { return _areas; }

private:
    std::vector<Models::AreaData> _areas;
};

/// A source in which no lookup finds anything.
class EmptyDataProvider : public IReverseGeocodeDataProvider {
public:
    const std::vector<Models::AreaData>& Data() const override { return _none; }

private:
    std::vector<Models::AreaData> _none;
};

class DefaultCountryDataProvider final : public EmptyDataProvider {};
class DefaultUSAStateDataProvider final : public EmptyDataProvider {};
class DefaultIndiaDataProvider final : public EmptyDataProvider {};

}  // namespace Orvane::CountryReverseGeocode::Data
