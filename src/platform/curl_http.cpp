/*
 * Carries HTTP calls over one curl multi handle, moving them along only while a caller is inside
 * one of its methods. `Send` merely queues a call; `Advance` makes the session when first needed,
 * starts queued calls, lets curl work and records results. `Poll` does the same and then hands
 * finished calls to their completions. `Await` and `FinishPosts` loop over these two, sleeping in
 * `AwaitNetwork` between rounds.
 */
#include "platform/curl_http.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>

#include <fcntl.h>

#include "platform/http_call.h"

namespace Solitaire::Platform {

using Time = std::chrono::steady_clock;
namespace {

std::vector<int> OpenDescriptors() {
    std::vector<int> listed;
    std::error_code unlisted;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", unlisted)) {
        listed.push_back(std::atoi(entry.path().filename().c_str()));
    }
    // The listing's own descriptor is closed by now.
    std::erase_if(listed, [](int descriptor) { return fcntl(descriptor, F_GETFD) < 0; });
    return listed;
}

}  // namespace

struct CurlHttp::Session {
    Session() {
        // Writing TLS to a peer that has hung up would otherwise end the process.
        std::signal(SIGPIPE, SIG_IGN);
        [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
        // The multi handle makes a pair of sockets to be woken through, with no option to close them on exec, and
        // applications that the game starts, such as the browser, are not to hold them.
        const std::vector<int> before = OpenDescriptors();
        multi.reset(curl_multi_init());
        for (const int made : OpenDescriptors()) {
            if (std::ranges::find(before, made) == before.end()) fcntl(made, F_SETFD, FD_CLOEXEC);
        }
    }

    Owned<CURLM, curl_multi_cleanup> multi;
};

CurlHttp::CurlHttp(HttpOptions options) : _options(std::move(options)) {}

CurlHttp::~CurlHttp() = default;

void CurlHttp::Send(HttpRequest request, Completion completion) {
    _calls.push_back(std::make_unique<HttpCall>(_nextSerial++, std::move(request), std::move(completion)));
}

void CurlHttp::Poll() {
    Advance();
    // Finished calls leave `_calls` before any completion runs, since a completion may call
    // `Send`, which grows the vector and would invalidate a loop over it.
    std::vector<std::unique_ptr<HttpCall>> finished;
    for (auto& call : _calls) {
        if (call->IsFinished()) finished.push_back(std::move(call));
    }
    std::erase(_calls, nullptr);
    for (const auto& call : finished) call->Deliver();
}

void CurlHttp::Advance() {
    if (!IsBusy()) return;
    if (!_session) _session = std::make_unique<Session>();
    CURLM* multi = _session->multi.get();
    for (const auto& call : _calls) {
        if (call->IsWaitingToStart()) call->Start(multi, _options);
    }

    int count = 0;
    curl_multi_perform(multi, &count);
    while (const CURLMsg* done = curl_multi_info_read(multi, &count)) {
        const auto call =
            std::ranges::find_if(_calls, [done](const auto& each) { return each->Uses(done->easy_handle); });
        // `Finish` takes the easy handle off the multi handle, after which curl's message may not
        // be read; the result is copied into the argument before that.
        if (call != _calls.end()) (*call)->Finish(done->data.result);
    }
}

bool CurlHttp::IsBusy(Serial from) const {
    return std::ranges::any_of(_calls,
                               [from](const auto& call) { return call->serial >= from && !call->IsFinished(); });
}

bool CurlHttp::Await(std::chrono::nanoseconds limit, Serial from) {
    const auto deadline = Time::now() + limit;
    // Advancing before the first test starts calls that were only queued, even with a limit of
    // zero.
    for (Advance(); IsBusy(from); Advance()) {
        if (Time::now() >= deadline) return false;
        AwaitNetwork(deadline);
    }
    return true;
}

void CurlHttp::FinishPosts(std::chrono::nanoseconds limit) {
    const auto deadline = Time::now() + limit;
    const auto isPost = [](const auto& call) { return call->Method() != HttpMethod::Get; };
    while (std::ranges::any_of(_calls, isPost) && Time::now() < deadline) {
        // A finished call is due for `Poll` at once, so sleeping would only delay its completion.
        if (_session && std::ranges::none_of(_calls, &HttpCall::IsFinished)) AwaitNetwork(deadline);
        Poll();
    }
}

void CurlHttp::Age(std::chrono::duration<double> time, std::chrono::nanoseconds grace) {
    for (const auto& call : _calls) {
        call->simulatedAge += time;
        // With a limit of 30 s, a call aged 40 simulated seconds but sent 1 s ago survives a grace
        // of 2 s. Finishing only records the time-out; `Poll` delivers it.
        if (!call->IsFinished() && call->simulatedAge >= _options.totalLimit && Time::now() - call->sentAt >= grace) {
            call->Finish(CURLE_OPERATION_TIMEDOUT);
        }
    }
}

void CurlHttp::AwaitNetwork(Time::time_point deadline) const {
    if (std::ranges::any_of(_calls, &HttpCall::IsWaitingToStart)) return;
    // Rounding up turns 0.4 ms left into 1 ms, where rounding down would give 0 and spin until the
    // deadline. A deadline already past is clamped to 0.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Time::now());
    curl_multi_poll(_session->multi.get(), nullptr, 0, static_cast<int>(std::max(left.count(), 0L)), nullptr);
}

}  // namespace Solitaire::Platform
