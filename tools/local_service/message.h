#pragma once

#include <functional>
#include <map>
#include <string>

namespace Solitaire::LocalService {

/// An HTTP request as it arrived.
struct Request {
    std::string verb;
    std::string path;                            ///< From the root and decoded, as in "/v2/game/score".
    std::map<std::string, std::string> headers;  ///< By lower-case name.
    std::string body;

    /// Empty where the header was not sent.
    std::string Header(const std::string& lowerCaseName) const {
        const auto found = headers.find(lowerCaseName);
        return found == headers.end() ? "" : found->second;
    }
};

/// What goes back to the caller.
struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    bool hangUp = false;  ///< Closes the connection without sending a byte.
};

/// Stands between the wire and the service. `serve` runs the real handler; a hook may skip it, alter what it returns,
/// or block before or after it. Each connection has its own thread and no lock is held, so other requests go on
/// meanwhile.
using Hook = std::function<Reply(const Request& request, const std::function<Reply()>& serve)>;

}  // namespace Solitaire::LocalService
