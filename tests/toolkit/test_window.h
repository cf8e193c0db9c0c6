#pragma once

#include "toolkit/progress_sliders.h"
#include "toolkit/windows/gui_controller.h"
#include "toolkit/windows/gui_fader_v2.h"

namespace Solitaire::GameUtils {

/// A message window whose panel, 400 by 200, is half transparent and has a Yes button in its middle and a progress bar.
inline PopUpTemplate TestWindow(WindowOpions options = {}, Position place = Position::Center) {
    options.instantiatePosition = place;
    return {[options] {
        const Node root = Node().Fill();
        auto& window = root.Add<WarningMessController>();
        auto& fader = root.Add<GuiFader_v2>();
        fader.winOptions = options;
        const Node yes = Node().Size(100, 100).With<Button>(Bind(window, &WarningMessController::Yes_Click));
        const Node panel = Node().Size(400, 200).With<Image>(Sprite::Solid(), Color().WithAlpha(0.5f)).With<PSlider>();
        return root.Child(panel.Child(yes.As(window.yesButton)).As(fader.guiPanel));
    }};
}

}  // namespace Solitaire::GameUtils
