#pragma once

#include "scenes/widgets/buttons.h"

namespace Solitaire::Scenes {

/// A titled panel in the middle of the screen, as high as its content.
Node DialogPanel(const Node& title, const Node& content);
/// A veil over the whole screen that takes the input.
Node Scrim();
/// A `DialogPanel` on a `Scrim`, `Animated`.
Node Dialog(std::string title, const Node& content);

/// The top of a page: a way back, a title and, at the right, an optional icon button.
Node Header(const Node& backButton, std::string title, const Node& trailing = Node());
/// A whole opaque screen: the header, and below it `content` within the margins.
Node Page(const Node& header, const Node& content);

/// Gives a window the triggers "Appear" and "Disappear": it fades while `moving`, a child or the window itself, rises
/// into place or sinks. From "Disappear" on it takes no input, and it ends up invisible, but active.
Node Animated(const Node& window, const Node& moving);

}  // namespace Solitaire::Scenes
