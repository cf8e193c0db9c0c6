#pragma once

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Solitaire::Testing {

/// A bare socket on loopback that answers each HTTP request with the next line of a script, byte for byte.
class ScriptedPeer {
public:
    /// In place of an answer: close the connection. Once the script has run out the peer says nothing at all.
    static constexpr char kHangUp[] = "";

    explicit ScriptedPeer(std::vector<std::string> script);
    ~ScriptedPeer();

    static std::string Answer(const std::string& status, const std::string& body = {}, const std::string& headers = {});

    std::string Host() const { return "127.0.0.1:" + std::to_string(_port); }
    std::string Url(const std::string& path = "/") const { return "http://" + Host() + path; }
    /// Each with its head and body, as it arrived.
    std::vector<std::string> Requests() const;
    int Connections() const;

private:
    void Serve();
    void Converse(int connection);

    std::vector<std::string> _script;
    int _listener;
    int _port = 0;
    mutable std::mutex _mutex;
    std::vector<std::string> _requests;
    std::vector<int> _connections;
    std::thread _thread;
};

}  // namespace Solitaire::Testing
