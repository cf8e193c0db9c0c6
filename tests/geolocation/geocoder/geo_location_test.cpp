/*
 * Checks a point, longitude first, in three respects: whether it lies in a ring, whether it equals
 * another exactly or after rounding, and whether it survives a trip through text. The comparisons
 * accept null pointers.
 */
#include "geolocation/geocoder/geo_location.h"

#include <gtest/gtest.h>

namespace Orvane::CountryReverseGeocode::Models {
namespace {

TEST(GeoLocation, LiesInARingByTheHalfOpenEvenOddRule) {
    // A square with a notch cut down from its top edge to (2, 2).
    const Ring notched{{0, 0}, {4, 0}, {4, 4}, {2, 2}, {0, 4}};
    // Count the edges crossed going east; an odd number means inside. Level with the tip at (2,
    // 2), both slanted edges are crossed at 2 and the east edge at 4. That makes three from (1,
    // 2), which is inside, but four from (-1, 2), which also crosses the west edge.
    const struct {
        const char* where;
        GeoLocation point;
        bool inside;
    } cases[] = {
        {"well inside", {2, 1}, true},
        {"in the notch", {2, 3}, false},
        {"beside the notch", {3.5, 3}, true},
        {"level with the notch's tip", {1, 2}, true},
        {"outside, level with the notch's tip", {-1, 2}, false},
        {"outside, level with the horizontal edge", {-1, 0}, false},
        {"on the south edge", {1, 0}, true},
        {"on the west edge, which closes the ring", {0, 1}, true},
        {"on the east edge", {4, 1}, false},
    };
    for (const auto& [where, point, inside] : cases) EXPECT_EQ(point.IsInPolygon(notched), inside) << where;
    EXPECT_FALSE(GeoLocation().IsInPolygon({}));
}

TEST(GeoLocation, ComparesExactlyOrRoundedHalfToEven) {
    const GeoLocation a(0.125, 2.5), same(0.125, 2.5), near(0.12, 2.5), north(0.125, 2.6);
    EXPECT_TRUE(GeoLocation::AreEqual(&a, &same));
    EXPECT_TRUE(GeoLocation::AreEqual(nullptr, nullptr));
    EXPECT_FALSE(GeoLocation::AreEqual(&a, &near));
    EXPECT_FALSE(GeoLocation::AreEqual(&a, nullptr));

    // 0.125 is exact in binary, so this is a true tie: it rounds to the even 0.12, where rounding
    // up would give 0.13. Likewise 2.5 becomes 2 with no decimals, while 2.6 becomes 3.
    EXPECT_TRUE(GeoLocation::IsInCloseProximity(&a, &near, 2));
    EXPECT_FALSE(GeoLocation::IsInCloseProximity(&a, &near, 3));
    EXPECT_FALSE(GeoLocation::IsInCloseProximity(&a, &north, 0));
    EXPECT_FALSE(GeoLocation::IsInCloseProximity(nullptr, &a, 0));
}

TEST(GeoLocation, GoesToWellKnownTextAndBack) {
    const GeoLocation london(-0.12, 51.5);
    EXPECT_EQ(london.ToString(), "-0.12 51.5  ");
    EXPECT_EQ(london.ToWellKnownText(), "POINT (-0.12 51.5  )");

    const GeoLocation read = GeoLocation::FromWellKnownText(london.ToWellKnownText()).value();
    EXPECT_TRUE(GeoLocation::AreEqual(&read, &london));
    // Empty text yields no point, whereas malformed text throws.
    EXPECT_FALSE(GeoLocation::FromWellKnownText(""));
    for (const char* text : {"POINT", "POINT (1)", "POINT )1 2(", "POINT (a b)"}) {
        EXPECT_THROW(GeoLocation::FromWellKnownText(text), std::invalid_argument) << text;
    }
}

}  // namespace
}  // namespace Orvane::CountryReverseGeocode::Models
