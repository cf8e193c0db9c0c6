#pragma once

#include <gtest/gtest.h>

#include "geolocation/geo_location_block.h"
#include "geolocation/geocoder/reverse_geocoder.h"
#include "service/velquin_connect.h"
#include "support/engine/test_engine.h"

namespace Solitaire::Testing {

/// The location check beside a client, on a device whose location services are on.
struct LocationFixture : testing::Test, TestEngine {
    LocationFixture() { location.enabled = true; }

    /// Starts the check as the lobby does. Borders are kept for the whole process, so give each set its own folder.
    GUI::geoLocationBlock& OpenLobby(const std::string& bordersFolder) {
        const Node node = Node().With<ReverseGeocoder>(bordersFolder);
        auto& check = node.Add<GUI::geoLocationBlock>();
        check.showEnableGeoScreen = Unowned([this] { ++slidesShown; });
        Show(node);
        Frame();
        return check;
    }

    GameScripts::VelquinConnect& client = Spawn<GameScripts::VelquinConnect>();
    int slidesShown = 0;
};

}  // namespace Solitaire::Testing
