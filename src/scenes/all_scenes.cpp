/*
 * Pairs every scene's name with a function that builds it when called. The functions hold their
 * own copies of the configuration, so the caller's need not outlive this call.
 */
#include "scenes/all_scenes.h"

#include "scenes/boot/boot_scene.h"
#include "scenes/dev_hub/dev_hub_scene.h"
#include "scenes/lobby/lobby_scene.h"
#include "scenes/table/table_scene.h"

namespace Solitaire::Scenes {

std::vector<SceneDefinition> AllScenes(const GameConfig& config, bool devHub) {
    // The position is the scene's index: the boot scene relies on the lobby being 1 and the
    // developer hub 6.
    return {
        {"boot", [config, devHub] { return BootScene(config, devHub); }},
        {"lobby", [config] { return LobbyScene(config); }},
        {"match", [config] { return MatchTable(config); }},
        {"klondike", [config] { return OfflineTable(Variant::Klondike, config); }},
        {"spider", [config] { return OfflineTable(Variant::Spider, config); }},
        {"freecell", [config] { return OfflineTable(Variant::Freecell, config); }},
        {"developer hub", DevHubScene},
    };
}

}  // namespace Solitaire::Scenes
