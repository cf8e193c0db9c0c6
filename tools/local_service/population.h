#pragma once

#include "local_service/server.h"
#include "local_service/world.h"

namespace Solitaire::LocalService {

/// Fills a new world with the computer players and a demonstration member whose past brings every screen to life.
void Populate(World& world, const Login& login);

}  // namespace Solitaire::LocalService
