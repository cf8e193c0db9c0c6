/*
 * Plays the part of a game client in the tests: it sends HTTP requests to the server it refers to
 * and parses the replies as JSON. Every request carries the current authorization, which
 * authentication fills on construction and again after a login. Get and Post go through Send and
 * expect status 200, while StatusOfPost leaves the status for the caller to judge.
 */
#include "device.h"

#include <fstream>

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "local_service/crypto.h"

namespace Solitaire::LocalService {
namespace {

Json Accepted(const Reply& reply, const std::string& path) {
    EXPECT_EQ(reply.status, 200) << path << ": " << reply.body;
    return Json::parse(reply.body);
}

}  // namespace

Device::Device(Server& server, std::string id) : _server(server), _id(std::move(id)) {
    Authenticate();
}

Device Device::OfMember(Server& server, const std::string& name, int cents) {
    server.RegisterMember(name, cents);
    server.LinkNextDevice(name);
    return Device(server, "device of " + name);
}

Reply Device::Send(const std::string& verb, const std::string& path, const std::string& body) const {
    httplib::Request request;
    request.method = verb;
    request.path = path.starts_with('/') ? path : "/v2/" + path;
    request.set_header("Authorization", authorization);
    request.body = body;
    const auto result = httplib::Client(_server.Url()).send(request);
    // A result without a response, such as after a dropped connection, becomes status 0, so tests
    // can tell it from any HTTP error.
    return result ? Reply{result->status, result->body} : Reply{.status = 0};
}

Json Device::Get(const std::string& path) const {
    return Accepted(Send("GET", path), path);
}

Json Device::Post(const std::string& path, const Json& body) const {
    return Accepted(Send("POST", path, body.dump()), path);
}

int Device::StatusOfPost(const std::string& path, const Json& body) const {
    return Send("POST", path, body.dump()).status;
}

void Device::Authenticate() {
    const Json config = Json::parse(std::ifstream(_server.ClientConfigPath()));
    authorization = "Basic " + config.at("client_credential").get<std::string>();
    // Post sends whatever authorization holds, so the client credential must be in place before
    // this call; the token then replaces it.
    authorization = "Bearer " + Post("account/authenticate/device", {{"id", _id}}).at("token").get<std::string>();
}

void Device::LogIn(const Login& login) {
    Post("account/link/email", {{"email", login.email}, {"password", login.password}});
    Authenticate();
}

std::string Device::Token() const {
    // Cuts off the scheme, so "Bearer abc" gives "abc".
    return authorization.substr(authorization.find(' ') + 1);
}

Json Device::Claims() const {
    // The claims stand between the first and the last dot of the token. They are in URL-safe
    // Base64 without padding, so the two differing characters are swapped back and the padding
    // restored: 22 characters get two '=', 24 get none.
    const size_t start = authorization.find('.') + 1;
    std::string payload = authorization.substr(start, authorization.rfind('.') - start);
    std::ranges::replace(payload, '-', '+');
    std::ranges::replace(payload, '_', '/');
    payload.append((4 - payload.size() % 4) % 4, '=');
    return Json::parse(FromBase64(payload).value());
}

Json Device::Play(const Json& gameId, int score) const {
    Post("game/score", {{"gameId", gameId}, {"score", score}, {"move", "1Aa0"}, {"gameTime", 200}});
    return Post("game/result", {{"gameId", gameId}, {"stars", 1}});
}

}  // namespace Solitaire::LocalService
