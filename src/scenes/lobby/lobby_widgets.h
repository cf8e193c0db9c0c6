#pragma once

#include <string>
#include <string_view>

#include "scenes/widgets/buttons.h"

/// Pieces that several slides of the lobby share.
namespace Solitaire::Scenes {

/// The balance, kept up to date by the `CoinsGUIController` on it; a tap leads to the deposit slide.
Node BalanceButton(std::string name);
/// A padded column on green felt.
Node FeltPanel(const Nodes& children, float gap = Theme::kGap);
/// An icon on a disc of its own colour, to head a dialog or a notice.
Node Emblem(std::string_view icon, Color color = Theme::kAction, float size = 360);
/// A dialog's content: an emblem, a paragraph and the buttons that answer it.
Node Prompt(const Node& emblem, const Node& paragraph, const Nodes& buttons);
/// `Money` for a headline.
Node LargeMoney(const Node& label);
/// A figure on a panel, with its caption in capitals above it.
Node Figure(std::string caption, const Node& value);
/// A page's content: `top` under the header, and `actions` at the bottom.
Node AboveActions(const Nodes& top, const Nodes& actions);

}  // namespace Solitaire::Scenes
