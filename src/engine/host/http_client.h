#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/callback.h"
#include "engine/host/host.h"

namespace Solitaire {

enum class HttpMethod { Get, Post, Put };

/// Only the headers given are sent; in particular no Content-Type is made up. A GET may have a body.
struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::optional<std::string> body;
};

struct HttpReply {
    int statusCode = 0;
    /// The text of the status line.
    std::string message;
    std::string body;

    bool IsSuccess() const { return (statusCode >= 200 && statusCode < 300) || statusCode == 304; }
};

enum class RequestState { Finished, Error, Aborted, ConnectionTimedOut, TimedOut };

struct HttpResult {
    RequestState state = RequestState::Error;
    /// Present exactly for `Finished`, whatever the status.
    std::optional<HttpReply> reply;
    /// What went wrong, for `Error`.
    std::string error;
    /// Nothing of the request left this machine, so the far end cannot have acted on it: the connection was refused or
    /// never made. Always so for `ConnectionTimedOut`.
    bool neverSent = false;
};

/// Never blocks, and never repeats a request by itself.
class HttpClient {
public:
    using Completion = Callback<const HttpResult&>;

    virtual ~HttpClient() = default;

    /// `completion` is called once, from a later `Poll`.
    virtual void Send(HttpRequest request, Completion completion) = 0;
    /// For the engine, once a frame.
    virtual void Poll() = 0;
};

}  // namespace Solitaire
