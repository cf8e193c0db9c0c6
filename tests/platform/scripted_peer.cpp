/*
 * A background thread accepts loopback connections one after another, reads HTTP requests from
 * each, records them and answers from the script. The number of requests recorded so far picks the
 * answer, and that count runs across connections, so a client that reconnects carries on where the
 * script stood. The mutex guards the recorded requests and the connection list, which the test's
 * thread reads while the server thread adds to them.
 */
#include "scripted_peer.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Solitaire::Testing {
namespace {

/// Empty at the end of the connection.
std::string ReadRequest(int connection) {
    std::string request;
    // Grows the string by one byte and receives into it. On failure the spare byte stays behind,
    // but the callers then drop the whole request.
    const auto readByte = [&] { return recv(connection, &request.append(1, '\0').back(), 1, 0) == 1; };
    while (!request.ends_with("\r\n\r\n")) {
        if (!readByte()) return {};
    }
    const std::string_view lengthHeader = "Content-Length: ";
    const std::size_t at = request.find(lengthHeader);
    // "Content-Length: 5" makes the loop read five bytes more; without the header the request ends
    // at the blank line.
    for (int left = at == request.npos ? 0 : std::stoi(request.substr(at + lengthHeader.size())); left > 0; --left) {
        if (!readByte()) return {};
    }
    return request;
}

}  // namespace

ScriptedPeer::ScriptedPeer(std::vector<std::string> script)
    : _script(std::move(script)), _listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // The port stays zero, so the system picks a free one, which getsockname then reports.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* general = reinterpret_cast<sockaddr*>(&address);
    if (bind(_listener, general, size) || listen(_listener, 8) || getsockname(_listener, general, &size)) {
        throw std::runtime_error("No port on loopback");
    }
    _port = ntohs(address.sin_port);
    _thread = std::thread(&ScriptedPeer::Serve, this);
}

ScriptedPeer::~ScriptedPeer() {
    // Shutting down wakes a thread blocked in accept4 or recv, which join then waits for. Closing
    // comes last, so that no descriptor number is reused while the thread may still use it.
    shutdown(_listener, SHUT_RDWR);
    {
        const std::lock_guard lock(_mutex);
        for (const int connection : _connections) shutdown(connection, SHUT_RDWR);
    }
    _thread.join();
    for (const int connection : _connections) close(connection);
    close(_listener);
}

std::string ScriptedPeer::Answer(const std::string& status, const std::string& body, const std::string& headers) {
    return "HTTP/1.1 " + status + "\r\n" + headers + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" +
           body;
}

std::vector<std::string> ScriptedPeer::Requests() const {
    const std::lock_guard lock(_mutex);
    return _requests;
}

int ScriptedPeer::Connections() const {
    const std::lock_guard lock(_mutex);
    return static_cast<int>(_connections.size());
}

void ScriptedPeer::Serve() {
    while (true) {
        const int connection = accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) return;
        {
            const std::lock_guard lock(_mutex);
            _connections.push_back(connection);
        }
        Converse(connection);
        // Not closed here: the number stays in _connections, which is counted and shut down again
        // later.
        shutdown(connection, SHUT_RDWR);
    }
}

void ScriptedPeer::Converse(int connection) {
    for (std::string request; !(request = ReadRequest(connection)).empty();) {
        std::unique_lock lock(_mutex);
        const std::size_t turn = _requests.size();
        _requests.push_back(request);
        // Unlocked before sending, so that a slow send does not hold up Requests().
        lock.unlock();
        if (turn >= _script.size()) continue;
        if (_script[turn] == kHangUp) return;
        // MSG_NOSIGNAL turns a client that has already gone into an error instead of a SIGPIPE
        // that ends the test program.
        send(connection, _script[turn].data(), _script[turn].size(), MSG_NOSIGNAL);
    }
}

}  // namespace Solitaire::Testing
