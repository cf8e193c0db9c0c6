/*
 * Looks up points in tiny hand-made areas to pin down the search order, the treatment of holes and
 * the errors of the lookup service. The service takes a separate data provider for countries, for
 * USA states and for Indian states, and a lookup needs only its own.
 */
#include "geolocation/geocoder/country_reverse_geocode_service.h"

#include <gmock/gmock.h>

namespace Orvane::CountryReverseGeocode {
namespace {

using testing::ThrowsMessage;

CountryReverseGeocodeService WithCountries(const char* json) {
    return {std::make_shared<Data::JsonDataProvider>(json), nullptr, nullptr};
}

TEST(CountryReverseGeocodeService, FindsTheFirstAreaOfWhichAnyRingHoldsThePoint) {
    const auto service = WithCountries(R"([
        {"id": "a", "name": "Isles", "coordinates": [[[0,0],[2,0],[2,2],[0,2]], [[20,0],[22,0],[22,2],[20,2]]]},
        {"id": "b", "name": "Main", "coordinates": [[[0,0],[9,0],[9,9],[0,9]], [[4,4],[6,4],[6,6],[4,6]]]}])");
    // This point lies in both areas, so the one listed earlier wins.
    EXPECT_EQ(service.FindCountry({1, 1}).value().Name, "Isles");
    EXPECT_EQ(service.FindCountry({21, 1}).value().Id, "a");
    EXPECT_EQ(service.FindCountry({5, 5}).value().Name, "Main") << "a hole counts as area";
    // Swapping the two numbers of the hit at (21, 1) misses, which shows that longitude comes
    // first.
    EXPECT_FALSE(service.FindCountry({1, 21}));
}

TEST(CountryReverseGeocodeService, FailsOnlyTheLookupThatReachesAnIncompletePoint) {
    const auto service = WithCountries(R"([{"name": "A", "coordinates": [[[0,0],[4,0],[0,4]], [[7,7],[8],[7,8]]]}])");
    EXPECT_TRUE(service.FindCountry({1, 1}));
    // (5, 5) is outside the first triangle, since 5 + 5 exceeds 4, so the search goes on to the
    // ring with the incomplete point. (1, 1) is found before that ring is reached.
    EXPECT_THROW(service.FindCountry({5, 5}), std::runtime_error);
}

TEST(CountryReverseGeocodeService, FindsNothingInItsDefaultSourcesAndNamesAMissingOne) {
    CountryReverseGeocodeService service;
    EXPECT_FALSE(service.FindCountry({}) || service.FindUSAState({}) || service.FindIndiaState({}));

    service = {nullptr, nullptr, nullptr};
    EXPECT_THAT(
        [&] { service.FindCountry({}); },
        ThrowsMessage<std::logic_error>("No country data provider set. Set via 'CountryDataProvider' property."));
    EXPECT_THAT(
        [&] { service.FindUSAState({}); },
        ThrowsMessage<std::logic_error>("No usa state data provider set. Set via 'USAStateDataProvider' property."));
    EXPECT_THROW(service.FindIndiaState({}), std::logic_error);
}

}  // namespace
}  // namespace Orvane::CountryReverseGeocode
