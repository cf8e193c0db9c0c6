/*
 * Reads a whole JSON text in one call by letting an AreaReader run to the end.
 */
#include "geolocation/geocoder/data_providers.h"

#include "geolocation/geocoder/area_reader.h"

namespace Orvane::CountryReverseGeocode::Data {

JsonDataProvider::JsonDataProvider(std::string json) {
    AreaReader reader(std::move(json));
    reader.Read();
    _areas = reader.TakeAreas();
}

}  // namespace Orvane::CountryReverseGeocode::Data
