#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Solitaire::Platform {

/// Whether an address names this machine, as curl reads it.
bool IsLoopbackUrl(const std::string& url);
/// Whether what is sent to an address stays private: it is https, or http that never leaves this machine.
bool IsPrivateUrl(const std::string& url);
/// Whether an address carries a user name or a password before its host.
bool HasUserInfo(const std::string& url);
/// An address as the system is to be asked to open it, with its scheme in lower case. None unless it is http, https or
/// mailto and breaks no line, so every private address can be opened.
std::optional<std::string> OpenableUrl(std::string_view url);

bool HasControlCharacters(std::string_view text);

}  // namespace Solitaire::Platform
