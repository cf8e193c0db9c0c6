#pragma once

#include <string>
#include <string_view>

#include "scenes/widgets/windows.h"
#include "screens/shell/gui_slide.h"

namespace Solitaire::Scenes {

/// What a button does to open the slide of that description, wherever it is built.
Action OpenSlide(std::string_view description);

struct PageOptions {
    /// What the button "<description>-back" does.
    Action back = OpenSlide(GUI::Slides::kHome);
    /// An icon button for the header's right end.
    Node trailing = Node();
};

/// The root of a slide that is being built: add the slide's screens to it, then give it its looks, once. It fades in
/// and out, and waits out of sight in between.
class SlideFrame : public Node {
public:
    SlideFrame(std::string_view description, float footerHeight);

    GUI::GuiSlide& Slide() const { return Get<GUI::GuiSlide>(); }
    /// Closes this slide as a pop-up.
    Action Dismiss() const;

    /// A whole screen with a title and a way back. `content` gets the room that the header and any footer leave.
    void SetPage(std::string title, const Node& content, const PageOptions& options = {}) const;
    /// A panel on a veil, for a pop-up or a gate.
    void SetDialog(std::string title, const Node& content) const;
    /// Any other looks; `moving` is `looks` or a part of it, placed by its own anchors.
    void SetLooks(const Node& looks, const Node& moving) const;

private:
    float _footerHeight;
};

}  // namespace Solitaire::Scenes
