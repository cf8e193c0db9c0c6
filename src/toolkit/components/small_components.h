#pragma once

#include <string>

#include "engine/component.h"

namespace Solitaire::GameUtils {

/// Slides its object to the middle of the screen each time it is enabled.
class WindowSlideIn : public Component {
public:
    void OnEnabled() override;
};

/// Raises an event some time after its first frame.
class DelayActionComponent : public Component {
public:
    void OnFirstFrame() override;

    float delayTime = 1;
    Event<> DelayEvent;
};

/// Lets an event write to the text on its object.
class OutText : public Component {
public:
    void SetText(std::string newText);
    void IntToText(int val) { SetText(std::to_string(val)); }
};

/// The engine has one kind of text, for the interface and the table alike.
using OutTextMesh = OutText;

/// On the content of a scroll view, it has the view reopen at its beginning.
class ScrollRectReset : public Component {
public:
    void OnEnabled() override;
    void OnDisabled() override { OnEnabled(); }
};

}  // namespace Solitaire::GameUtils
