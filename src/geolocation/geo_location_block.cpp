/*
 * Turns the device's position into two flags on the service client, isGeoEnabled and
 * isLocationAllowed. The first frame and each focus change copy the device's location setting into
 * isGeoEnabled and, if it is on, start GetLocation; a player's request starts it without looking
 * at the setting. GetLocation waits for a fix, then for the border data, and JudgeLastFix compares
 * the names found there with the lists of blocked regions. The lookup is a routine, so its starter
 * may return before the flags hold the verdict.
 */
#include "geolocation/geo_location_block.h"

#include <algorithm>
#include <span>

#include "engine/host/device.h"
#include "engine/host/location_service.h"
#include "engine/log.h"
#include "engine/scene_object.h"
#include "geolocation/blocked_regions.h"
#include "geolocation/geocoder/reverse_geocoder.h"
#include "service/velquin_connect.h"

namespace Solitaire::GUI {
namespace {

constexpr int kSecondsToWaitForFix = 20;

GameScripts::VelquinConnect& Client() {
    return *GameScripts::VelquinConnect::Instance();
}

const char* TextOf(bool flag) {
    return flag ? "True" : "False";
}

const char* TextOf(LocationStatus status) {
    constexpr std::array names{"Stopped", "Initializing", "Running", "Failed"};
    // The names must keep the order of LocationStatus; at() throws std::out_of_range for a value
    // past the last.
    return names.at(static_cast<std::size_t>(status));
}

bool IsListed(std::span<const std::string_view> list, const std::optional<std::string>& name) {
    // An absent name counts as not listed, and the comparison is exact, so "maine" would not match
    // "Maine".
    return name && std::ranges::find(list, *name) != list.end();
}

}  // namespace

void geoLocationBlock::OnFirstFrame() {
    CheckIfEnabled("Starting Geolocation: ");
}

void geoLocationBlock::OnFocusChange(bool /*hasFocus*/) {
    CheckIfEnabled("Starting Geolocation (OnApplicationFocus): ");
}

void geoLocationBlock::getGeolocation() {
    Log::Info("Checking geolocation!!!");
    StartRoutine(GetLocation());
}

bool geoLocationBlock::openSettings() {
    return Host().device.OpenApplicationSettings();
}

void geoLocationBlock::CheckIfEnabled(const char* logPrefix) {
    const bool enabled = Host().location.IsEnabledByUser();
    Client().isGeoEnabled = enabled;
    Log::Info("{}{}", logPrefix, TextOf(enabled));
    if (enabled) StartRoutine(GetLocation(StartedBy::Lobby));
}

Routine geoLocationBlock::GetLocation(StartedBy startedBy) {
    const GameScripts::VelquinConnect::LocationLookup underWay(Client());
    const Action reportFailure = startedBy == StartedBy::Player ? showEnableGeoScreen : Action();
    LocationService& location = Host().location;
    location.Start();

    int maxWait = kSecondsToWaitForFix;
    // The status is tested before each wait, so a service that is already running costs no delay.
    // Twenty waits bring maxWait to 0, which the next test takes as a timeout.
    for (; location.Status() == LocationStatus::Initializing && maxWait > 0; --maxWait) co_await Seconds(1);
    if (maxWait < 1) {
        Log::Info("Timed out");
        reportFailure();
        co_return;
    }

    Log::Info("Location: {}", TextOf(location.Status()));
    if (location.Status() == LocationStatus::Failed) {
        Log::Info("Unable to determine device location");
    } else {
        const Ref<ReverseGeocoder> geocoder = Object().Get<ReverseGeocoder>();
        // Lookups give nothing until the borders are in, and JudgeLastFix would take that for a
        // position in no country.
        co_await geocoder->WaitForBorders();
        if (JudgeLastFix(*geocoder)) {
            location.Stop();
            co_return;
        }
        Log::Info("Location: no geo data");
    }
    Client().isGeoEnabled = false;
    reportFailure();
}

bool geoLocationBlock::JudgeLastFix(const ReverseGeocoder& geocoder) {
    const LocationFix fix = Host().location.LastFix();
    const auto lon = static_cast<float>(fix.longitude);
    const auto lat = static_cast<float>(fix.latitude);
    // Closer than a tenth of a degree, a position tells where the player lives; so would the altitude and the accuracy
    // of the fix, which are left out.
    Log::Info("Location: {:.1f} {:.1f} {}", lat, lon, fix.timestamp);

    const auto country = geocoder.ReverseGeocodeCountry(lon, lat);
    const auto usState = geocoder.ReverseGeocodeUSAState(lon, lat);
    Log::Info("Location (country): {}", country.value_or(""));
    // Neither flag has been touched here; GetLocation then clears isGeoEnabled and reports the
    // failure.
    if (!country) return false;

    bool allowed = true;
    if (country->find_first_not_of(" \t\n\v\f\r") == std::string::npos) {
        Log::Info("Location: no country");
    } else {
        Log::Info("Location: country {},  {}", *country, usState.value_or(""));
        // These two countries are judged by state alone, so a position in Maine is refused and one
        // in Texas passes.
        if (*country == "United States of America") {
            allowed = !IsListed(kBlockedUsStates, usState);
        } else if (*country == "India") {
            allowed = !IsListed(kBlockedIndianStates, geocoder.ReverseGeocodeIndiaState(lon, lat));
        } else {
            allowed = !IsListed(kBlockedCountries, country);
        }
    }
    // A blocked place still has a working location: France gives isGeoEnabled true and
    // isLocationAllowed false.
    Client().isGeoEnabled = true;
    Client().isLocationAllowed = allowed;
    Log::Info("Location: {},  {}, {}", *country, usState.value_or(""), TextOf(allowed));
    Log::Info("Location: {}", TextOf(Client().isLocationAllowed));
    return true;
}

}  // namespace Solitaire::GUI
