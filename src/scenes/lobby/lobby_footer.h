#pragma once

#include <map>

#include "engine/node.h"
#include "screens/shell/footer.h"
#include "screens/shell/gui_slider.h"

namespace Solitaire::Scenes {

/// Has the footer mark the tab of the slide in front, and step aside for a slide without one.
class LobbyFooter : public Component {
public:
    static constexpr float kHeight = 368;

    /// A slide that is never assigned leaves the footer as it is.
    void Assign(const GUI::GuiSlide& slide, GUI::Tab tab) { _tabs[&slide] = tab; }
    void Follow(const Ref<GUI::GuiSlide>& front);

private:
    std::map<const GUI::GuiSlide*, GUI::Tab> _tabs;
};

Node Footer(GUI::GuiSlider& navigator);

}  // namespace Solitaire::Scenes
