/*
 * Adds the fader to `root` and binds both nodes to it through `As`, while making them the children
 * of `root`.
 */
#include "scenes/widgets/pop_up.h"

#include "toolkit/windows/gui_fader_v2.h"

namespace Solitaire::Scenes {

Node PopUpWindow(const Node& root, const Node& background, const Node& panel) {
    auto& fader = root.Add<GameUtils::GuiFader_v2>();
    fader.winOptions.instantiatePosition = GameUtils::Position::AsIs;
    return root.Fill().Children({background.As(fader.backGround), panel.As(fader.guiPanel)});
}

}  // namespace Solitaire::Scenes
