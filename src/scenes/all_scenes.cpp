#include "scenes/all_scenes.h"

#include "scenes/widgets/basics.h"

namespace Solitaire::Scenes {
namespace {

Node Blank() {
    return Box(Theme::kBackground).Fill();
}

}  // namespace

std::vector<SceneDefinition> AllScenes([[maybe_unused]] const GameConfig& config, [[maybe_unused]] bool devHub) {
    return {
        {"boot", Blank},

        {"lobby", Blank},

        {"match", Blank}, {"klondike", Blank}, {"spider", Blank}, {"freecell", Blank}, {"developer hub", Blank},
    };
}

}  // namespace Solitaire::Scenes
