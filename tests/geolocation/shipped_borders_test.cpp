/*
 * Holds the shipped border files against real places and against the lists of blocked regions. One
 * test loads the three files into the test engine's assets and moves the device from place to
 * place, reading the decision from the client's flags. The other parses the same files directly
 * and compares their area names with the blocked names. Between them they catch a map that decides
 * wrongly and a blocked name that matches no area.
 */
#include <fstream>
#include <set>
#include <span>
#include <sstream>

#include <gmock/gmock.h>

#include "geolocation/blocked_regions.h"
#include "location_fixture.h"

namespace Solitaire::Testing {
namespace {

// A file that cannot be opened gives an empty string here, not an error, so the failure shows only
// when the text is parsed. SOLITAIRE_BORDERS_DIR must be a string literal, as it is joined to the
// slash at compile time.
std::string ShippedText(const std::string& file) {
    std::ostringstream text;
    text << std::ifstream(SOLITAIRE_BORDERS_DIR "/" + file).rdbuf();
    return text.str();
}

enum Decision { Allowed, Blocked, Nowhere };

// Latitude comes first here, unlike in the border files. Some rows test two sides of one boundary:
// Chennai is blocked, while Karaikal, surrounded by the same state, is allowed.
constexpr struct Place {
    const char* name;
    double latitude, longitude;
    Decision decision;
    /// For a small country, which the map could easily lose to its neighbour.
    const char* country = nullptr;
} kPlaces[] = {
    {"London", 51.5, -0.12, Allowed},
    {"Sydney", -33.86, 151.21, Allowed},
    {"Paris", 48.86, 2.35, Blocked},
    {"Tokyo", 35.68, 139.69, Blocked},
    {"Anadyr, near the date line", 64.73, 177.51, Blocked},
    {"Prague, in a renamed country", 50.08, 14.44, Blocked},
    {"Cayenne", 4.92, -52.31, Blocked},
    {"Kyrenia, on land that the map leaves nameless", 35.33, 33.32, Blocked},
    {"Hargeisa, likewise", 9.56, 44.06, Allowed},

    {"Lagos, on the coast", 6.45, 3.39, Blocked},
    {"Copenhagen, on the coast", 55.68, 12.57, Allowed},
    {"Venice, in its lagoon", 45.44, 12.33, Blocked},
    {"Valletta, on a small island", 35.9, 14.51, Blocked},
    {"Geneva, within France's margin", 46.2, 6.14, Allowed},
    {"Singapore, within Malaysia's margin", 1.35, 103.82, Allowed, "Singapore"},
    {"the bay off Monaco, in its margin and France's", 43.65, 7.45, Blocked},
    {"San Marino, an enclave", 43.94, 12.46, Allowed, "San Marino"},
    {"St Peter's, in Vatican City, an enclave", 41.9022, 12.4539, Allowed, "Vatican"},
    {"Monaco", 43.7384, 7.4246, Allowed, "Monaco"},
    {"Andorra la Vella", 42.51, 1.52, Allowed, "Andorra"},
    {"Vaduz", 47.14, 9.52, Allowed, "Liechtenstein"},
    {"Manama", 26.23, 50.59, Allowed, "Bahrain"},
    {"Kaliningrad, an exclave", 54.71, 20.51, Blocked},
    {"the middle of the Atlantic", 30, -40, Nowhere},
    {"the Bay of Biscay", 45.5, -5, Nowhere},

    {"New York", 40.71, -74.01, Allowed},
    {"Chicago, near Indiana", 41.88, -87.63, Allowed},
    {"Honolulu", 21.31, -157.86, Allowed},
    {"Indianapolis", 39.77, -86.16, Blocked},
    {"New Orleans", 29.95, -90.07, Blocked},
    {"Portland, Maine", 43.66, -70.25, Blocked},
    {"the sea off Delaware", 38.6, -74.92, Blocked},

    {"Mumbai", 18.94, 72.83, Allowed},
    {"Delhi", 28.61, 77.21, Allowed},
    {"Karaikal, an enclave in Tamil Nadu", 10.92, 79.83, Allowed},
    {"Chennai", 13.08, 80.28, Blocked},
    {"Kochi", 9.96, 76.24, Blocked},
    {"Bhubaneswar, in a renamed state", 20.3, 85.82, Blocked},
    {"Hyderabad, in Telangana", 17.38, 78.49, Blocked},
};

using ShippedBorders = LocationFixture;

TEST_F(ShippedBorders, DecideRealPlacesRightly) {
    for (const std::string file : {"countries.json", "us_states.json", "india_states.json"}) {
        assets.texts["geodata/" + file] = ShippedText(file);
    }
    auto& check = OpenLobby("geodata");
    Wait(1);
    const ReverseGeocoder& geocoder = *check.Object().Get<ReverseGeocoder>();
    for (const Place& place : kPlaces) {
        location.fix = {.latitude = place.latitude, .longitude = place.longitude};
        // No Wait in the loop: the borders were read above, so the flags are final when this call
        // returns.
        check.getGeolocation();
        // isGeoEnabled is asked first, because a false isLocationAllowed alone cannot tell open
        // sea from a blocked place.
        const Decision decision = !client.isGeoEnabled ? Nowhere : client.isLocationAllowed ? Allowed : Blocked;
        EXPECT_EQ(decision, place.decision) << place.name;
        if (place.country) {
            const auto lon = static_cast<float>(place.longitude);
            const auto lat = static_cast<float>(place.latitude);
            EXPECT_EQ(geocoder.ReverseGeocodeCountry(lon, lat), std::optional<std::string>(place.country))
                << place.name;
        }
    }
}

TEST_F(ShippedBorders, NameEveryAreaAndHoldEveryBlockedRegionButTwo) {
    const std::pair<const char*, std::span<const std::string_view>> files[] = {
        {"countries.json", GUI::kBlockedCountries},
        {"us_states.json", GUI::kBlockedUsStates},
        {"india_states.json", GUI::kBlockedIndianStates},
    };
    std::vector<std::string_view> withoutArea;
    for (const auto& [file, blocked] : files) {
        const Orvane::CountryReverseGeocode::Data::JsonDataProvider borders(ShippedText(file));
        // These views point into borders, so both belong to the same pass of the loop. withoutArea
        // can outlive them because it holds names from the blocked lists instead.
        std::set<std::string_view> names;
        for (const auto& area : borders.Data()) names.insert(area.name);
        EXPECT_FALSE(names.contains("")) << file;
        for (const std::string_view name : blocked) {
            if (!names.contains(name)) withoutArea.push_back(name);
        }
    }
    // The order follows the files. A misspelt entry in a blocked list would turn up here.
    // Telangana has no area of its own, yet Hyderabad is blocked in the table above, so an area
    // under another name covers it.
    EXPECT_THAT(withoutArea, testing::ElementsAre("Yugoslavia", "Telangana"));
}

}  // namespace
}  // namespace Solitaire::Testing
