#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "local_service/server.h"

namespace Solitaire::LocalService {

using Json = nlohmann::ordered_json;

/// One installation of the game as the service sees it, talking real HTTP. It authenticates when made.
class Device {
public:
    Device(Server& server, std::string id);
    /// One that is logged in as a new member.
    static Device OfMember(Server& server, const std::string& name, int cents);

    /// A path without a leading slash is below the API's root. The status is 0 if no reply came.
    Reply Send(const std::string& verb, const std::string& path, const std::string& body = "") const;
    /// These two fail the test unless the service answers 200.
    Json Get(const std::string& path) const;
    Json Post(const std::string& path, const Json& body) const;
    int StatusOfPost(const std::string& path, const Json& body) const;

    void Authenticate();
    void LogIn(const Login& login);
    std::string Token() const;
    Json Claims() const;

    /// Posts a score and then the result, whose reply it returns.
    Json Play(const Json& gameId, int score) const;

    std::string authorization;

private:
    Server& _server;
    std::string _id;
};

}  // namespace Solitaire::LocalService
