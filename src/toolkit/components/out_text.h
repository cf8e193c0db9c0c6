#pragma once

#include <string>

#include "engine/component.h"

namespace Solitaire::GameUtils {

/// Lets an event write to the text on its object.
class OutText : public Component {
public:
    void SetText(std::string newText);
    void IntToText(int val) { SetText(std::to_string(val)); }
};

/// The engine has one kind of text, for the interface and the table alike.
using OutTextMesh = OutText;

}  // namespace Solitaire::GameUtils
