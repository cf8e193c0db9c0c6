#include "scenes/boot/service_objects.h"

#include "scenes/client_routes.h"
#include "scenes/widgets/basics.h"
#include "service/match_player.h"
#include "service/velquin_connect.h"

namespace Solitaire::Scenes {
namespace {

using GameScripts::MatchPlayer;
using GameScripts::VelquinConnect;

/// A thin strip at the very top, clear of every control. It takes no input, so the offline tables play on beneath it.
Node NoInternetBanner() {
    TextStyle style = Theme::kOverline;
    style.color = Theme::kInk;
    const Node message = Row({Icon("wifi-off", Theme::kInk, 72), Label("NO INTERNET CONNECTION", style)}, 28);
    return Filled(message.Justify(Alignment::Center), Theme::kBad, 0).Height(Theme::kMargin).Along(Anchor::Top);
}

}  // namespace

Node ServiceObjects(const GameConfig& config) {
    const Node root = Layer().Named("service");

    auto& client = root.Add<VelquinConnect>(VelquinConnect::Settings{
        .apiUrl = config.api_url,
        .clientCredential = config.client_credential,
        .accountSite = config.account_site,
    });
    client.routes = GameRoutes();
    root.Add<MatchPlayer>().gameName = config.game_name;

    return root.Child(NoInternetBanner().Inactive().As(client.NoInternetPanel));
}

}  // namespace Solitaire::Scenes
