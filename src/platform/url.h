#pragma once

#include <string>
#include <string_view>

namespace Solitaire::Platform {

/// Whether an address names this machine, as curl reads it.
bool IsLoopbackUrl(const std::string& url);
/// Whether what is sent to an address stays private: it is https, or http that never leaves this machine.
bool IsPrivateUrl(const std::string& url);

bool HasControlCharacters(std::string_view text);

}  // namespace Solitaire::Platform
