#pragma once

#include <string>
#include <string_view>

namespace Solitaire::Drive {

class Driver;

/// Carries out one line of the driver's protocol, and returns the line of JSON that answers it.
std::string Execute(Driver& driver, std::string_view line);

}  // namespace Solitaire::Drive
