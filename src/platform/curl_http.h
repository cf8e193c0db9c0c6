#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/host/http_client.h"

namespace Solitaire::Platform {

class HttpCall;

struct HttpOptions {
    std::chrono::milliseconds connectLimit = std::chrono::seconds(10);
    std::chrono::milliseconds totalLimit = std::chrono::seconds(30);
    /// A PEM file of further authorities to trust.
    std::string authorityFile;
};

/// HTTP over curl's multi interface, which is not started before there is something to send. It speaks https, or plain
/// http to this machine. A reply of more than 8 MB is `Aborted`. Only a GET without headers follows redirects.
class CurlHttp final : public HttpClient {
public:
    /// Calls are numbered from 0 as they are sent.
    using Serial = long;

    explicit CurlHttp(HttpOptions options = {});
    ~CurlHttp() override;

    void Send(HttpRequest request, Completion completion) override;
    /// Completions that are due together are called in the order of sending.
    void Poll() override;

    /// Moves the calls along but calls no completion, and so may be used while the game stands still.
    void Advance();
    bool IsBusy(Serial from = 0) const;
    /// Blocks until the calls from a serial onwards are ready for `Poll`; false if the limit passes first.
    bool Await(std::chrono::nanoseconds limit, Serial from = 0);
    Serial NextSerial() const { return _nextSerial; }

    /// Blocks, for no longer than `limit`, until the posts are through, and those that their completions send.
    void FinishPosts(std::chrono::nanoseconds limit);

    /// Counts simulated time towards the time-out of the calls that have had `grace` of real time.
    void Age(std::chrono::duration<double> time, std::chrono::nanoseconds grace);

private:
    struct Session;

    void AwaitNetwork(std::chrono::steady_clock::time_point deadline) const;

    HttpOptions _options;
    std::unique_ptr<Session> _session;
    std::vector<std::unique_ptr<HttpCall>> _calls;
    Serial _nextSerial = 0;
};

}  // namespace Solitaire::Platform
