#pragma once

#include "local_service/router.h"

namespace Solitaire::LocalService {

/// The web site that the game opens in the browser: landing, registration, deposit, invitation and chat.
Reply ServePage(World& world, const Request& request, const Transact& transact);

}  // namespace Solitaire::LocalService
