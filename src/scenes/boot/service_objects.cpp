#include "scenes/boot/service_objects.h"

#include "engine/host/settings_store.h"
#include "engine/routine.h"
#include "scenes/client_routes.h"
#include "scenes/widgets/basics.h"
#include "service/match_player.h"
#include "service/velquin_connect.h"

namespace Solitaire::Scenes {
namespace {

using GameScripts::MatchPlayer;
using GameScripts::VelquinConnect;

constexpr float kUnkeptSeconds = 6;

/// A thin strip, clear of every control. It takes no input, so the offline tables play on beneath it.
Node Banner(std::string_view icon, std::string text, Color color) {
    TextStyle style = Theme::kOverline;
    style.color = Theme::kInk;
    const Node message = Row({Icon(icon, Theme::kInk, 72), Label(std::move(text), style)}, 28);
    return Filled(message.Justify(Alignment::Center), color, 0).Height(Theme::kMargin).Inactive();
}

/// Shows for a while, the first time that the settings store finds that it cannot keep what it is given, that the
/// player's settings and games last only until the game ends.
class UnkeptNotice : public Component {
public:
    Ref<SceneObject> banner;

    void OnEveryFrame() override {
        if (_told || Host().settings.KeepsChanges()) return;
        _told = true;
        StartRoutine(Show());
    }

private:
    Routine Show() {
        banner->SetActive(true);
        co_await Seconds(kUnkeptSeconds);
        banner->SetActive(false);
    }

    bool _told = false;
};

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

    auto& unkept = root.Add<UnkeptNotice>();
    const Node banners =
        Column({Banner("wifi-off", "NO INTERNET CONNECTION", Theme::kBad).As(client.NoInternetPanel),
                Banner("info", "NOTHING WILL BE SAVED ON THIS DEVICE", Theme::kAction).As(unkept.banner)},
               0);
    return root.Child(banners.Align(Alignment::Stretch).FitHeight().Along(Anchor::Top));
}

}  // namespace Solitaire::Scenes
