#pragma once

#include <memory>
#include <optional>
#include <span>

#include "geolocation/geocoder/data_providers.h"
#include "geolocation/geocoder/geo_location.h"

namespace Orvane::CountryReverseGeocode {

/// Names the area that a position lies in.
class ICountryReverseGeocodeService {
public:
    virtual ~ICountryReverseGeocodeService() = default;

    virtual std::optional<Models::LocationInfo> FindCountry(const Models::GeoLocation& location) const = 0;
    virtual std::optional<Models::LocationInfo> FindUSAState(const Models::GeoLocation& location) const = 0;
    /// The first of the areas that holds the location.
    virtual std::optional<Models::LocationInfo> FindAreaData(const Models::GeoLocation& location,
                                                             std::span<const Models::AreaData> areaDataList) const = 0;
};

/// Looks positions up offline, by testing them against one border after another. A lookup throws std::logic_error if
/// its source is not set, and std::runtime_error if it reaches a ring with an incomplete point.
class CountryReverseGeocodeService final : public ICountryReverseGeocodeService {
public:
    using Provider = std::shared_ptr<const Data::IReverseGeocodeDataProvider>;

    /// Has empty sources.
    CountryReverseGeocodeService();
    CountryReverseGeocodeService(Provider countryDataProvider, Provider statesDataProvider,
                                 Provider indiaStateDataProvider);

    static bool IsLocationInArea(const Models::GeoLocation& location, const Models::AreaData& area);

    std::optional<Models::LocationInfo> FindCountry(const Models::GeoLocation& location) const override;
    std::optional<Models::LocationInfo> FindUSAState(const Models::GeoLocation& location) const override;
    std::optional<Models::LocationInfo> FindIndiaState(const Models::GeoLocation& location) const;
    std::optional<Models::LocationInfo> FindAreaData(const Models::GeoLocation& location,
                                                     std::span<const Models::AreaData> areaDataList) const override;

    Provider CountryDataProvider;
    Provider USAStateDataProvider;
    Provider IndiaStateDataProvider;
};

}  // namespace Orvane::CountryReverseGeocode
