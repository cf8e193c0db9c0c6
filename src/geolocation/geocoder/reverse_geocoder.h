#pragma once

#include <optional>
#include <string>

#include "engine/component.h"
#include "geolocation/geocoder/country_reverse_geocode_service.h"

/// Names the country or state at a position, from the border data among the game's assets.
///
/// The data is large, so it is read only when somebody waits for it, a little in each frame, and is then kept for the
/// rest of the process. Until then, and if any of the three files is unreadable, every lookup gives nothing.
class ReverseGeocoder : public Solitaire::Component {
public:
    /// The folder of the assets that holds countries.json, us_states.json and india_states.json.
    explicit ReverseGeocoder(const std::string& folder = "geodata");

    void OnCreate() override;

    /// Ends when the borders have been read or have proved unreadable; at once if they were read before.
    Solitaire::Routine WaitForBorders();

    std::optional<std::string> ReverseGeocodeCountry(float lon, float lat) const;
    std::optional<std::string> ReverseGeocodeUSAState(float lon, float lat) const;
    std::optional<std::string> ReverseGeocodeIndiaState(float lon, float lat) const;

private:
    Solitaire::Routine ReadBorders();
    void BuildServiceIfRead();

    std::string _countriesJson;
    std::string _statesJson;
    std::string _indiaJson;
    std::optional<Orvane::CountryReverseGeocode::CountryReverseGeocodeService> _geocoderService;
    Solitaire::RoutineHandle _reading;
};
