#include "local_service/http_listener.h"

#include <future>
#include <list>
#include <mutex>
#include <set>
#include <thread>

#include <httplib.h>

#include "local_service/text.h"

namespace Solitaire::LocalService {
namespace {

constexpr char kHost[] = "127.0.0.1";
constexpr time_t kIdleSeconds = 300;
constexpr size_t kLongestBody = 1 << 20;

/// In place of the library's fixed pool, which a few idle or held connections would exhaust.
class ThreadPerTask : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> task) override {
        _tasks.remove_if([](auto& t) { return t.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
        _tasks.push_back(std::async(std::launch::async, std::move(task)));
    }
    void shutdown() override { _tasks.clear(); }

private:
    std::list<std::future<void>> _tasks;
};

/// The connection that this thread serves; the library does not tell its handlers.
thread_local httplib::Stream* connection = nullptr;

bool ReadBody(size_t length, std::string& body) {
    if (length > kLongestBody) return false;
    body.resize(length);
    for (size_t done = 0; done < length;) {
        const ssize_t count = connection->read(body.data() + done, length - done);
        if (count <= 0) return false;
        done += count;
    }
    return true;
}

/// Runs the connections itself, as the library neither reads the body of a GET, nor lets a handler hang up, nor stops
/// before its idle connections have timed out.
class Listener : public HttpListener, private httplib::Server {
public:
    explicit Listener(HttpListener::Handler handler) : _handler(std::move(handler)) {
        new_task_queue = [] { return new ThreadPerTask; };
        set_tcp_nodelay(true);
        // The default, SO_REUSEPORT, would share a port with another service rather than find it taken.
        set_socket_options([](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        set_pre_routing_handler([this](const httplib::Request& in, httplib::Response& out) {
            Answer(in, out);
            return HandlerResponse::Handled;
        });
    }

    ~Listener() override {
        if (!_acceptor.joinable()) return;
        const socket_t listening = svr_sock_.exchange(INVALID_SOCKET);
        ::shutdown(listening, SHUT_RDWR);
        {
            const std::lock_guard lock(_mutex);
            for (const socket_t socket : _open) ::shutdown(socket, SHUT_RDWR);
        }
        _acceptor.join();
        ::close(listening);
    }

    bool Listen(int port) {
        _port = port == 0 ? bind_to_any_port(kHost) : bind_to_port(kHost, port) ? port : -1;
        if (_port < 0) return false;
        ::listen(svr_sock_, SOMAXCONN);  // The library's backlog of 5 stalls the lobby's opening burst for a second.
        _acceptor = std::thread([this] { listen_after_bind(); });
        return true;
    }

    int Port() const override { return _port; }

private:
    bool process_and_close_socket(socket_t socket) override {
        {
            const std::lock_guard lock(_mutex);
            _open.insert(socket);
        }
        httplib::detail::process_client_socket(
            socket, kIdleSeconds, 0, kIdleSeconds, 0, [this](httplib::Stream& stream) {
                connection = &stream;
                bool closed = false;
                while (svr_sock_ != INVALID_SOCKET && process_request(stream, false, closed, nullptr) && !closed) {
                }
                return true;
            });
        const std::lock_guard lock(_mutex);
        _open.erase(socket);
        return ::close(socket) == 0;
    }

    void Answer(const httplib::Request& in, httplib::Response& out) const {
        Request request{.verb = in.method, .path = in.path};
        for (const auto& [name, value] : in.headers) request.headers[LowerCase(name)] = value;
        const bool whole = ReadBody(in.get_header_value<uint64_t>("Content-Length"), request.body);
        const Reply reply = whole ? _handler(request) : Reply{.hangUp = true};
        if (reply.hangUp) ::shutdown(connection->socket(), SHUT_RDWR);
        out.status = reply.status;
        out.set_content(reply.body, reply.contentType);
    }

    HttpListener::Handler _handler;
    int _port = -1;
    std::thread _acceptor;
    std::mutex _mutex;
    std::set<socket_t> _open;
};

}  // namespace

std::unique_ptr<HttpListener> HttpListener::Open(int port, Handler handler) {
    auto listener = std::make_unique<Listener>(std::move(handler));
    if (!listener->Listen(port)) return nullptr;
    return listener;
}

std::map<std::string, std::string> ParseForm(const std::string& body) {
    httplib::Params fields;
    httplib::detail::parse_query_text(body, fields);
    return {fields.begin(), fields.end()};
}

}  // namespace Solitaire::LocalService
