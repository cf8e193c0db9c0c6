#pragma once

#include <string>
#include <vector>

#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "scenes/widgets/basics.h"

/// Controls that hold a value, and scrolling. Reach the component with `As` or `Get`.
namespace Solitaire::Scenes {

/// An `InputField`.
Node TextField(std::string name, std::string placeholder);
Node PasswordField(std::string name, std::string placeholder);

/// The picture of a switch, on or off.
Sprite SwitchSprite(bool on);
/// A line with an icon, words and `look` at its end, for a caller that makes its own control of it.
Node SettingLine(std::string_view icon, std::string label, const Node& look);
/// Such a line as a `Toggle`.
Node SwitchLine(std::string name, std::string_view icon, std::string label);

/// A `Toggle` for a `Choices` bar, of which one is on.
Node Choice(std::string name, std::string label);
Node Choices(const Nodes& choices);

/// A `Slider`.
Node ValueSlider(std::string name);
/// A `Dropdown` that unfolds in place; its options are the controls "<name>-0", "<name>-1" and so on.
Node DropdownList(const std::string& name, std::vector<std::string> options);

/// A `ScrollView` that takes up the rest of a column. Content that is a layout group keeps its own height up to date;
/// the owner of any other sets it.
Node Scrolling(const Node& content);

}  // namespace Solitaire::Scenes
