#pragma once

#include <functional>
#include <string>

#include "local_service/message.h"
#include "local_service/world.h"

namespace Solitaire::LocalService {

/// Runs a change of the world and saves it, or undoes it if either throws.
using Transact = std::function<void(const std::function<void()>& change)>;

/// Answers any request: to the API, for the version file or for a web page.
Reply Answer(World& world, const Request& request, const Transact& transact);

/// The game's configuration for a service at this address.
std::string ClientConfig(const World& world, const std::string& url);

}  // namespace Solitaire::LocalService
