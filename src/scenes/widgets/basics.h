#pragma once

#include <string>
#include <string_view>

#include "engine/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "scenes/theme.h"

/// Layout, surfaces, texts and pictures.
namespace Solitaire::Scenes {

/// Top to bottom, each child as wide as the column unless it has a width of its own.
Node Column(const Nodes& children, float gap = Theme::kGap);
/// Left to right, each child as wide as it asks and centred in the height.
Node Row(const Nodes& children, float gap = Theme::kGap);
/// Left to right, all children equally wide and equally high.
Node EvenRow(const Nodes& children, float gap = Theme::kGap);
/// Takes up the room left over in a row or a column.
Node Spacer();
/// Fills its parent, and places nothing: children place themselves with `Fill`, `At` or `Along`.
Node Layer(const Nodes& children = {});

/// A plain colour; give it a size.
Node Box(Color color, float radius = 0);
/// These three paint the back of a group, or of any object that has no image yet.
Node Filled(const Node& node, Color color = Theme::kPanel, float radius = Theme::kRadius);
Node Outlined(const Node& node, Color color = Theme::kLine, float radius = Theme::kRadius);
Node Gilded(const Node& node, float radius = Theme::kRound);
/// A padded column on the panel colour.
Node Panel(const Nodes& children, float gap = Theme::kGap);
Node Divider();

Node Label(std::string text, const TextStyle& style = Theme::kStrong);
/// A label for the names that the service sends, which shows them by their visible letters alone.
Node NameLabel(const TextStyle& style = Theme::kStrong);
/// A centred heading of up to three lines.
Node Title(std::string text);
/// A centred paragraph.
Node Body(std::string text);
/// Small capitals above a group of things.
Node SectionLabel(std::string text);
/// A word on a pill of its own colour, such as WON.
Node Chip(std::string text, Color color);
/// A count on a red disc, to float on the corner of a button.
Node Badge(std::string count = {});
/// A caption on the left and its value on the right.
Node Fact(std::string caption, const Node& value);

Sprite IconSprite(std::string_view name);
Node Picture(Sprite sprite, float width, float height);
/// One of "Sprites/Icons".
Node Icon(std::string_view name, Color color = Theme::kText, float size = Theme::kIconSize);
Node Avatar(float size, Sprite sprite = Sprite("Sprites/Avatars/avatar1"));
/// A coin beside a label, since a balance's text sometimes brings its own "$".
Node Money(const Node& label);
/// A ring that turns while its `RotateObject` says so.
Node Spinner(float size, Color color = Theme::kAction);
/// A `SimpleSlider`; a column makes it as wide as itself.
Node ProgressBar(float height, Color track = Theme::kLine);
/// What a list shows in place of rows.
Node EmptyState(std::string_view icon, std::string title, std::string hint);

}  // namespace Solitaire::Scenes
