#include "scenes/client_routes.h"

#include "scenes/route.h"

namespace Solitaire::Scenes {

GameScripts::ClientRoutes GameRoutes() {
    GameScripts::ClientRoutes routes;

    // One line a route, as in `routes.friends = To(&MyAccountService::SetAllFriendsData);`.

    return routes;
}

}  // namespace Solitaire::Scenes
