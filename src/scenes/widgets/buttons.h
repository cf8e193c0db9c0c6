#pragma once

#include "engine/ui/button.h"
#include "scenes/widgets/basics.h"

/// `name` is the control's unique kebab-case name. A button's label is the `Text` of its first child.
namespace Solitaire::Scenes {

/// Makes a button of any object, with the click sound.
Node Tappable(const Node& node, std::string name, Action action = {});

/// Marks the button in it as one that pays, sends or deletes something at the service, which takes a press only once
/// it has been on show for a moment, so that no double tap works it (`Control::SetCommits`).
Node Committing(const Node& button);

/// The gold action; one to a screen.
Node PrimaryButton(std::string name, std::string label, Action action = {});
/// An outline.
Node QuietButton(std::string name, std::string label, Action action = {});
/// A veil of white, for use on felt or on a panel.
Node SoftButton(std::string name, std::string label, Action action = {});
/// Words alone.
Node TextButton(std::string name, std::string label, Action action = {}, Color color = Theme::kAction);
Node IconButton(std::string name, std::string_view icon, Action action = {}, Color color = Theme::kText);
/// A line of a menu: an icon, words and an arrow.
Node MenuButton(std::string name, std::string_view icon, std::string label, Action action = {});

/// One of a `TabBar`. Add the screen's `TabButton` to it, which shows its selected picture.
Node TabHead(std::string name, std::string label);
Node TabBar(const Nodes& heads);

}  // namespace Solitaire::Scenes
