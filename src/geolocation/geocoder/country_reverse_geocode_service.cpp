/*
 * Finds the first area whose border encloses a position. The lookups by kind pick their provider's
 * list through AreasOf, and FindAreaData walks that list in order, asking IsLocationInArea about
 * each area's rings. No result is kept between calls, so a provider that is replaced takes effect
 * at the next lookup.
 */
#include "geolocation/geocoder/country_reverse_geocode_service.h"

#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

namespace Orvane::CountryReverseGeocode {

using Models::AreaData;
using Models::GeoLocation;
using Models::LocationInfo;

namespace {

// The providers are public members and may be null, so each lookup tests its own. The list is
// returned by reference and belongs to the provider.
const std::vector<AreaData>& AreasOf(const CountryReverseGeocodeService::Provider& provider, std::string_view kind,
                                     std::string_view property) {
    if (provider) return provider->Data();
    throw std::logic_error(fmt::format("No {} data provider set. Set via '{}' property.", kind, property));
}

}  // namespace

// The providers exist but hold no areas, so lookups find nothing instead of throwing
// std::logic_error.
CountryReverseGeocodeService::CountryReverseGeocodeService()
    : CountryReverseGeocodeService(std::make_shared<Data::DefaultCountryDataProvider>(),
                                   std::make_shared<Data::DefaultUSAStateDataProvider>(),
                                   std::make_shared<Data::DefaultIndiaDataProvider>()) {}

CountryReverseGeocodeService::CountryReverseGeocodeService(Provider countryDataProvider, Provider statesDataProvider,
                                                           Provider indiaStateDataProvider)
    : CountryDataProvider(std::move(countryDataProvider)),
      USAStateDataProvider(std::move(statesDataProvider)),
      IndiaStateDataProvider(std::move(indiaStateDataProvider)) {}

bool CountryReverseGeocodeService::IsLocationInArea(const GeoLocation& location, const AreaData& area) {
    for (const Models::Ring& ring : area.coordinates) {
        for (const Models::BorderPoint& point : ring) {
            // Testing the latitude is enough for points from AreaReader, which fills the longitude
            // first, so a point short of a number lacks the latitude. Comparisons with NaN are
            // false, and the polygon test could silently give a wrong answer.
            if (std::isnan(point.latitude)) throw std::runtime_error("A point is incomplete in " + area.name);
        }
        if (location.IsInPolygon(ring)) return true;
    }
    return false;
}

std::optional<LocationInfo> CountryReverseGeocodeService::FindCountry(const GeoLocation& location) const {
    return FindAreaData(location, AreasOf(CountryDataProvider, "country", "CountryDataProvider"));
}

std::optional<LocationInfo> CountryReverseGeocodeService::FindUSAState(const GeoLocation& location) const {
    return FindAreaData(location, AreasOf(USAStateDataProvider, "usa state", "USAStateDataProvider"));
}

std::optional<LocationInfo> CountryReverseGeocodeService::FindIndiaState(const GeoLocation& location) const {
    return FindAreaData(location, AreasOf(IndiaStateDataProvider, "india state", "IndiaStateDataProvider"));
}

std::optional<LocationInfo> CountryReverseGeocodeService::FindAreaData(const GeoLocation& location,
                                                                       std::span<const AreaData> areaDataList) const {
    for (const AreaData& area : areaDataList) {
        // Where areas overlap, the earlier one in the data wins.
        if (IsLocationInArea(location, area)) return LocationInfo::FromAreaData(area);
    }
    return std::nullopt;
}

}  // namespace Orvane::CountryReverseGeocode
