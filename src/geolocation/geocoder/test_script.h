#pragma once

#include "engine/component.h"

namespace Solitaire {
class InputField;
class Text;
}  // namespace Solitaire

/// The developer's screen for trying the geocoder. Its object must also carry a `ReverseGeocoder`.
class TestScript : public Solitaire::Component {
public:
    /// Shows the country and US state at the position typed in. What is not a number counts as 0.
    void OnButtonClick();

    Solitaire::Ref<Solitaire::InputField> _inputLongitude;
    Solitaire::Ref<Solitaire::InputField> _inputLatitude;
    Solitaire::Ref<Solitaire::Text> _textOutput;

private:
    Solitaire::Routine ShowPlace(float lon, float lat);
};
