#pragma once

#include <string>
#include <string_view>

#include "scenes/widgets/buttons.h"
#include "screens/friends/my_friend.h"
#include "screens/shell/list_load.h"

/// The pieces of the rows of friends, requests and challenges.
namespace Solitaire::Scenes {

/// A disc with a name's first letter, in a colour that the name always gets. The service sends no friend's avatar.
class Monogram : public Node {
public:
    explicit Monogram(float size);
    /// Takes the name from `name` each time the result is called.
    Action Following(Ref<Text> name) const;
};

/// A monogram and a name, which takes up the room left in a row.
Node Person(GUI::MyAccount::MyFriend& row, Ref<Text>& nameField);
/// A chip that takes its colour from the status shown in it.
Node StatusChip(GUI::MyAccount::MyFriend& row, Ref<Text>& statusField);
/// The entry and the prize, side by side.
Node Stake(GUI::MyAccount::ChallengeRow& row);

/// A row's button: a slim pill in `color`, within a target of full size.
Node PillButton(std::string name, std::string label, Color color);
/// Gives a row's object its panel and two lines, the second as high as a button.
Node TwoLines(const Node& row, const Nodes& first, const Nodes& second);

/// `list`, and below it the control "<name>-retry" while its load has failed.
Node WithRetry(const Node& list, const std::string& name, GUI::ListLoad& load, Action retry);

/// Keeps `screen` enabled exactly while `page` is active and its slide is current, so that a list which loads when
/// enabled can live, and hear its replies, outside the page.
Node Enabling(const Node& page, Component& screen);

}  // namespace Solitaire::Scenes
