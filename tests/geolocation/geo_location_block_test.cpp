/*
 * Drives the lobby's location check against a scripted device and hand-drawn borders, and reads
 * the outcome from the client's two flags, the slide count and the log. The fixture writes three
 * border files into a folder named after the running test, and OpenLobby then starts a check over
 * them. Tests change the device's fix or status and trigger further checks by a change of focus or
 * by getGeolocation. Borders once read stay in the process, so a test that needs a fresh read must
 * use a new folder name.
 */
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "geolocation/geocoder/test_script.h"
#include "location_fixture.h"

namespace Solitaire::Testing {
namespace {

// Border points are written longitude first, fixes latitude first. This one lies in the country
// square, longitude 0 to 4 and latitude 0 to 2, but west of the state square, which starts at
// longitude 2.
constexpr LocationFix kInTexas{.latitude = 1, .longitude = 1};
constexpr LocationFix kInMaine{
    .latitude = 1.26, .longitude = 3.14, .altitude = 212.375f, .horizontalAccuracy = 4.125f, .timestamp = 1e9};
constexpr LocationFix kInNamelessLand{.latitude = 1, .longitude = 11};
constexpr LocationFix kAtSea{.latitude = 50, .longitude = 50};

struct LocationCheck : LocationFixture {
    LocationCheck() {
        WriteBorders(folder);
        location.fix = kInTexas;
    }

    void WriteBorders(const std::string& to) {
        assets.texts[to + "/countries.json"] = R"([
            {"name": "United States of America", "coordinates": [[[0,0],[4,0],[4,2],[0,2]]]},
            {"name": " ", "coordinates": [[[10,0],[12,0],[12,2],[10,2]]]}])";
        assets.texts[to + "/us_states.json"] = R"([{"name": "Maine", "coordinates": [[[2,0],[4,0],[4,2],[2,2]]]}])";
        assets.texts[to + "/india_states.json"] = "[]";
    }

    const std::string folder = testing::UnitTest::GetInstance()->current_test_info()->name();
};

TEST_F(LocationCheck, FollowsTheDeviceAtEveryChangeOfFocus) {
    OpenLobby(folder);
    Wait(0.5f);
    EXPECT_TRUE(client.isGeoEnabled && client.isLocationAllowed);
    EXPECT_FALSE(location.started);

    // Losing focus and gaining it both run a check. The flags are read straight after, with no
    // Wait, because the borders have been read by now and the check ends within the call.
    location.fix = kInMaine;
    engine.SetFocused(false);
    EXPECT_TRUE(client.isGeoEnabled);
    EXPECT_FALSE(client.isLocationAllowed);

    location.fix = kInNamelessLand;
    engine.SetFocused(true);
    EXPECT_TRUE(client.isLocationAllowed);

    location.enabled = false;
    engine.SetFocused(false);
    EXPECT_FALSE(client.isGeoEnabled);
    EXPECT_EQ(slidesShown, 0);
}

TEST_F(LocationCheck, OpensItsSlideOnlyWhenThePlayerAsked) {
    location.fix = kAtSea;
    auto& check = OpenLobby(folder);
    Wait(0.5f);
    engine.SetFocused(false);
    EXPECT_FALSE(client.isGeoEnabled || client.isLocationAllowed);
    EXPECT_EQ(slidesShown, 0);

    // The checks at opening and at loss of focus failed just the same without a word; only this
    // explicit request opens the slide.
    check.getGeolocation();
    EXPECT_EQ(slidesShown, 1);
}

TEST_F(LocationCheck, ReadsNoBordersWhileLocationIsOff) {
    location.enabled = false;
    // getGeolocation starts the service even when it is switched off, so the status has to fail
    // here for the check to stop before it reads borders.
    location.statusOnceStarted = LocationStatus::Failed;
    auto& check = OpenLobby(folder);
    EXPECT_FALSE(location.started);

    client.isGeoEnabled = true;
    check.getGeolocation();
    Wait(0.5f);
    EXPECT_FALSE(client.isGeoEnabled);
    EXPECT_EQ(slidesShown, 1);
    // The country square does hold this point, so an empty answer means that the borders were not
    // loaded.
    EXPECT_FALSE(check.Object().Get<ReverseGeocoder>()->ReverseGeocodeCountry(1, 1));
}

// Pins the limit from both sides: a device that starts running after 19.5 seconds is too late,
// while one that does so after 18.6 seconds (0.4 + 18.2) is in time.
TEST_F(LocationCheck, WaitsLessThanTwentySecondsForAFix) {
    location.statusOnceStarted = LocationStatus::Initializing;
    auto& check = OpenLobby(folder);
    check.getGeolocation();
    Wait(19.5f);
    EXPECT_EQ(slidesShown, 0);
    location.statusOnceStarted = LocationStatus::Running;
    Wait(1);
    EXPECT_EQ(slidesShown, 1);
    EXPECT_TRUE(client.isGeoEnabled);
    EXPECT_FALSE(client.isLocationAllowed);

    // Of two checks at once, the second finds the service stopped and uses the last fix.
    location.statusOnceStarted = LocationStatus::Initializing;
    check.getGeolocation();
    Wait(0.4f);
    check.getGeolocation();
    Wait(18.2f);
    location.statusOnceStarted = LocationStatus::Running;
    Wait(2);
    EXPECT_TRUE(client.isLocationAllowed);
    EXPECT_EQ(slidesShown, 1);
}

TEST_F(LocationCheck, GatesForMoneyWaitForTheLookupUnderWay) {
    client.isAMember = true;
    int blockedSlides = 0;
    client.routes.showLocationBlocked = Unowned([&] { ++blockedSlides; });
    std::vector<std::string> outcomes;
    const auto ask = [&] {
        client.AfterAllGates(Unowned([&] { outcomes.emplace_back("passed"); }),
                             Unowned([&] { outcomes.emplace_back("refused"); }));
    };

    // A lookup that times out leaves the flags as they were, closed.
    location.statusOnceStarted = LocationStatus::Initializing;
    auto& check = OpenLobby(folder);
    ask();
    Wait(19.5f);
    EXPECT_TRUE(outcomes.empty());
    Wait(1);
    EXPECT_EQ(outcomes, std::vector<std::string>{"refused"});
    EXPECT_EQ(blockedSlides, 1);

    // One that finds the device in an allowed place, after reading the borders.
    location.statusOnceStarted = LocationStatus::Running;
    check.getGeolocation();
    ask();
    // Still only the earlier refusal: the first lookup ended before any borders were read, so this
    // one has to read them and the gate waits.
    EXPECT_EQ(outcomes.size(), 1u);
    Wait(0.5f);
    EXPECT_EQ(outcomes, (std::vector<std::string>{"refused", "passed"}));

    // One that ends with its lobby holds nothing back.
    location.statusOnceStarted = LocationStatus::Initializing;
    check.getGeolocation();
    check.Object().Destroy();
    Frame();
    // The flag is still open from the lookup before, so with nothing left to wait for the gate
    // passes at once.
    ask();
    EXPECT_EQ(outcomes, (std::vector<std::string>{"refused", "passed", "passed"}));
    EXPECT_EQ(blockedSlides, 1);
}

TEST_F(LocationCheck, ReadsTheBordersOnceEvenIfTheLobbyClosesMeanwhile) {
    auto& first = OpenLobby(folder);
    Frame();
    first.Object().Destroy();
    Frame();
    // Makes sure the lobby closed before its check was done; otherwise the next steps would prove
    // nothing about an interrupted read.
    ASSERT_FALSE(client.isLocationAllowed);

    // With this file gone, the second lobby can succeed only on the text that the first one
    // fetched.
    assets.texts.erase(folder + "/countries.json");
    auto& second = OpenLobby(folder);
    Wait(0.5f);
    EXPECT_TRUE(client.isLocationAllowed);
    second.Object().Destroy();

    assets.texts.clear();
    client.isLocationAllowed = false;
    OpenLobby(folder);
    // No Wait here: with the files gone and the flag reset, the answer comes at once from what the
    // process has kept.
    EXPECT_TRUE(client.isLocationAllowed);
}

TEST_F(LocationCheck, LogsEachStepOfACheck) {
    location.enabled = false;
    const std::size_t start = log.Lines().size();
    auto& check = OpenLobby(folder);
    engine.SetFocused(false);
    EXPECT_EQ(log.Lines(start), (std::vector<std::string>{"Starting Geolocation: False",
                                                          "Starting Geolocation (OnApplicationFocus): False"}));

    // In the country line, the nameless land and the open sea differ by a single space after the
    // colon, yet the first allows play and the second ends without a decision.
    const struct {
        const char* where;
        LocationFix fix;
        LocationStatus status;
        std::vector<std::string> lines;
    } cases[] = {
        {"in a blocked state",
         kInMaine,
         LocationStatus::Running,
         {"Location: Running", "Location: 1.3 3.1 1000000000", "Location (country): United States of America",
          "Location: country United States of America,  Maine", "Location: United States of America,  Maine, False",
          "Location: False"}},
        {"in a land without a name",
         kInNamelessLand,
         LocationStatus::Running,
         {"Location: Running", "Location: 1.0 11.0 0", "Location (country):  ", "Location: no country",
          "Location:  ,  , True", "Location: True"}},
        {"at sea",
         kAtSea,
         LocationStatus::Running,
         {"Location: Running", "Location: 50.0 50.0 0", "Location (country): ", "Location: no geo data"}},
        {"where the device cannot tell",
         kInTexas,
         LocationStatus::Failed,
         {"Location: Failed", "Unable to determine device location"}},
        {"while the device keeps looking", kInTexas, LocationStatus::Initializing, {"Timed out"}},
    };
    for (const auto& [where, fix, status, lines] : cases) {
        SCOPED_TRACE(where);
        location.fix = fix;
        location.statusOnceStarted = status;
        const std::size_t from = log.Lines().size();
        check.getGeolocation();
        // Longer than the time limit, so that the last case runs to its timeout.
        Wait(21);
        std::vector<std::string> expected{"Checking geolocation!!!"};
        expected.insert(expected.end(), lines.begin(), lines.end());
        EXPECT_EQ(log.Lines(from), expected);
    }
}

TEST_F(LocationCheck, RefusesPlayIfAnyBorderFileIsUnreadable) {
    // A nullopt leaves the file out, while an empty string leaves a file without text; both are
    // refused. The fix lies in the country and outside its one listed state, so sound files would
    // allow play and each refusal comes from the damage. The fault also names the folder, which
    // gives every case a fresh read.
    const struct {
        std::string fault, file;
        std::optional<std::string> text;
    } cases[] = {
        {"missing", "countries.json", std::nullopt},
        {"cut-short", "us_states.json", R"([{"name": "Maine", "coordinates": [[[2,0],)"},
        {"incomplete-point", "us_states.json", R"([{"name": "Maine", "coordinates": [[[2,0],[4]]]}])"},
        {"empty", "india_states.json", ""},
    };
    for (const auto& [fault, file, text] : cases) {
        SCOPED_TRACE(fault);
        WriteBorders(fault);
        assets.texts.erase(fault + '/' + file);
        if (text) assets.texts[fault + '/' + file] = *text;
        slidesShown = 0;

        OpenLobby(fault).getGeolocation();
        Wait(0.5f);
        EXPECT_FALSE(client.isGeoEnabled || client.isLocationAllowed);
        EXPECT_EQ(slidesShown, 1);
        EXPECT_TRUE(log.Contains(fault + '/' + file + " is unreadable"));
    }
}

TEST_F(LocationCheck, DebugScreenNamesThePlaceTypedIn) {
    const auto field = [](Ref<InputField>& slot) {
        const Node node;
        slot = node.Add<InputField>();
        return node.Child(Node().With<Text>().As(slot->label)).Child(Node().As(slot->caret));
    };
    const Node screen = Node().With<ReverseGeocoder>(folder);
    auto& script = screen.Add<TestScript>();
    Show(screen.Children(
        {field(script._inputLongitude), field(script._inputLatitude), Node().With<Text>().As(script._textOutput)}));

    script._inputLongitude->SetText(" 3.5 ");
    // Blanks around a number are accepted, but the trailing word keeps the 9 from counting:
    // latitude 9 would lie north of both squares, which end at 2, and no place would be named.
    script._inputLatitude->SetText("9 north");
    script.OnButtonClick();
    Wait(0.5f);
    EXPECT_EQ(script._textOutput->GetText(), "Country: 'United States of America'\nState: 'Maine'");
}

}  // namespace
}  // namespace Solitaire::Testing
