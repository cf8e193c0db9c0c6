#include "scenes/all_scenes.h"

#include "scenes/boot/boot_scene.h"
#include "scenes/lobby/lobby_scene.h"
#include "scenes/widgets/basics.h"

namespace Solitaire::Scenes {
namespace {

Node Blank() {
    return Box(Theme::kBackground).Fill();
}

}  // namespace

std::vector<SceneDefinition> AllScenes(const GameConfig& config, bool devHub) {
    return {
        {"boot", [config, devHub] { return BootScene(config, devHub); }},

        {"lobby", [config] { return LobbyScene(config); }},

        {"match", Blank},
        {"klondike", Blank},
        {"spider", Blank},
        {"freecell", Blank},
        {"developer hub", Blank},
    };
}

}  // namespace Solitaire::Scenes
