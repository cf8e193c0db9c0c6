/*
 * Reads two typed numbers when the button is pressed, waits for the border data and then shows the
 * names found.
 */
#include "geolocation/geocoder/test_script.h"

#include <sstream>

#include <fmt/core.h>

#include "engine/scene_object.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "geolocation/geocoder/reverse_geocoder.h"

using namespace Solitaire;

namespace {

float NumberIn(const InputField& field) {
    std::istringstream text(field.GetText());
    float number = 0;
    // The text must hold nothing but the number and blanks: "12.5 " gives 12.5, while "12.5x" and
    // an empty field give 0.
    return text >> number && (text >> std::ws).eof() ? number : 0;
}

}  // namespace

void TestScript::OnButtonClick() {
    StartRoutine(ShowPlace(NumberIn(*_inputLongitude), NumberIn(*_inputLatitude)));
}

Routine TestScript::ShowPlace(float lon, float lat) {
    const Ref<ReverseGeocoder> geocoder = Object().Get<ReverseGeocoder>();
    co_await geocoder->WaitForBorders();
    // Empty quotes on the screen mean that the lookup gave no name or a blank one.
    _textOutput->SetText(fmt::format("Country: '{}'\nState: '{}'",
                                     geocoder->ReverseGeocodeCountry(lon, lat).value_or(""),
                                     geocoder->ReverseGeocodeUSAState(lon, lat).value_or("")));
}
