/*
 * Feeds small JSON texts to the reader and checks both what it keeps and what it refuses. Reading
 * may be spread over several calls: false means that the end of the list is still to come, and the
 * areas are taken once a call has returned true. Malformed text ends in an exception.
 */
#include "geolocation/geocoder/area_reader.h"

#include <gtest/gtest.h>

namespace Orvane::CountryReverseGeocode::Data {
namespace {

TEST(AreaReader, ReadsInInstalmentsAndPassesOverWhatItDoesNotKnow) {
    AreaReader reader(R"( [
        {"coordinates": [[[1, -2.5, 300], [3, 4]]], "box": [[[7, 7]]], "name": "Åland", "id": "ax",
         "more": {"name": "inner", "coordinates": [[[8, 8]]]}} ,
        {"name": "", "coordinates": []}
    ] )");
    EXPECT_FALSE(reader.Read(2));
    EXPECT_TRUE(reader.Read(2));

    const auto areas = reader.TakeAreas();
    ASSERT_EQ(areas.size(), 2u);
    EXPECT_EQ(areas[0].id, "ax");
    EXPECT_EQ(areas[0].name, "Åland");
    // One ring only: neither the unknown box nor the coordinates nested inside more may add to it.
    ASSERT_EQ(areas[0].coordinates.size(), 1u);
    ASSERT_EQ(areas[0].coordinates[0].size(), 2u);
    EXPECT_EQ(areas[0].coordinates[0][0].longitude, 1);
    EXPECT_EQ(areas[0].coordinates[0][0].latitude, -2.5);
    EXPECT_TRUE(AreaReader("[]").Read());
}

TEST(AreaReader, RefusesWhatIsNotAListOfNamedAreas) {
    // A null name is refused though an empty one is accepted above. Rings must sit at exactly one
    // depth, so both [[1, 2]] and [[[[1, 2]]]] fail.
    for (const char* json : {
             "",
             R"({"name": "A"})",
             R"([7])",
             R"([{"name": "A"})",
             R"([{"name": "A"},])",
             R"([{"name": "A"} {"name": "B"}])",
             R"([{"name": "A"}] x)",
             R"([{"name": null, "coordinates": []}])",
             R"([{"name": "A", "coordinates": [[[1, 2], [3)",
             R"([{"name": "A", "coordinates": [[1, 2]]}])",
             R"([{"name": "A", "coordinates": [[[[1, 2]]]]}])",
             R"([{"name": "A", "coordinates": [[["1", "2"]]]}])",
         }) {
        EXPECT_THROW(AreaReader(json).Read(), std::runtime_error) << json;
    }
}

}  // namespace
}  // namespace Orvane::CountryReverseGeocode::Data
