#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Solitaire::GameScripts {

/// Text from outside as one log line of bounded length, with the client's secrets, anything shaped like a token or an
/// e-mail address, the user and password of an address and the values of keys such as "token" and "password" masked.
std::string ForLog(std::string_view text, std::vector<std::string> moreSecrets = {});

constexpr std::string_view TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace Solitaire::GameScripts
