#pragma once

#include "service/client_routes.h"

namespace Solitaire::Scenes {

/// The game's routing table: which screen hears of what from the service client.
GameScripts::ClientRoutes GameRoutes();

}  // namespace Solitaire::Scenes
