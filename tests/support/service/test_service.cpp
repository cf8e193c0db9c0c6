/*
 * Runs a local server whose hook records each request and then lets the newest fitting fault
 * answer, either instead of the service or around it. One mutex guards the requests, the served
 * replies, the count of answers and the faults. The condition variable is notified when a request
 * arrives, when one is answered and when faults are healed, and both AwaitRequests and the faults
 * that hold requests wait on it. Serving takes the same mutex, so a fault must have let go of it
 * before it calls the service.
 */
#include "support/service/test_service.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <regex>
#include <system_error>

namespace Solitaire::Testing {

using LocalService::Hook;
using LocalService::Reply;
using LocalService::Request;

namespace {

// The match is exact, with no prefixes: "game/score" fits "/v2/game/score" alone, and "/chat" fits
// "/chat".
bool Fits(const std::string& path, const Request& request) {
    return path == TestService::kAnyPath || request.path == (path.starts_with('/') ? path : "/v2/" + path);
}

/// The ways in which `Garble` spoils a body, in turn.
std::string Spoil(const std::string& body, int way) {
    switch (way % 5) {
        case 0:
            return body.substr(0, body.size() / 2);
        case 1:
            return "";
        case 2:
            // Twenty digits are more than a 64-bit integer holds. Each run of digits is replaced,
            // those inside texts and keys too.
            return std::regex_replace(body, std::regex("[0-9]+"), "-99999999999999999999");
        case 3:
            // Every text value becomes a number, and what it said moves to a key of no meaning.
            return std::regex_replace(body, std::regex(R"(":")"), R"(":7,"_":")");
        default:
            return "null";
    }
}

}  // namespace

ScratchFolder::ScratchFolder() {
    // mkdtemp writes the name it chose over the X's, so it needs a string that can be changed.
    std::string pattern = std::filesystem::temp_directory_path() / "solitaire-service-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    _path = pattern;
}

ScratchFolder::~ScratchFolder() {
    // With an error code remove_all reports failure without throwing, which a destructor must not
    // do.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

// ScratchFolder is the first base, so the folder exists before the server is given it and is
// removed after the server is gone. The hook is set before Start, so that the first request is
// recorded too.
TestService::TestService() : Server({.dataDir = Folder(), .throwaway = true}) {
    SetHook([this](const Request& request, const auto& serve) {
        const auto [fault, arrival] = Record(request);
        // Faults get this wrapper in place of the bare service, so a request is listed as served
        // only if its fault calls it.
        const std::function<Reply()> served = [&, arrival = arrival] { return Serve(request, arrival, serve); };
        // The mutex is free here, as it must be: the fault may wait on it, and serving locks it.
        Reply reply = fault ? fault(request, served) : served();
        const std::lock_guard lock(_mutex);
        ++_answered;
        _changed.notify_all();
        return reply;
    });
    Start();
}

TestService::~TestService() {
    // The hook uses members of this class, which are destroyed before the Server base is, so the
    // server has to stop while they still exist.
    Stop();
}

void TestService::Stop() {
    Heal();
    Server::Stop();
}

// Takes the first fault in the list that fits and has strikes left, and uses up one strike on
// arrival, not on reply. A fault with 2 times strikes two requests and then stays in the list with
// 0, where it is passed over and an older one gets its turn.
std::pair<Hook, std::size_t> TestService::Record(const Request& request) {
    const std::lock_guard lock(_mutex);
    _requests.push_back(request);
    _changed.notify_all();
    const std::size_t arrival = _requests.size() - 1;
    for (Fault& fault : _faults) {
        if (fault.healed || fault.times == 0 || !Fits(fault.path, request)) continue;
        if (fault.times != kAlways) --fault.times;
        return {fault.hook, arrival};
    }
    return {nullptr, arrival};
}

Reply TestService::Serve(const Request& request, std::size_t arrival, const std::function<Reply()>& serve) {
    // The service works without the lock, so other requests can be recorded meanwhile. The entry
    // is made before the fault sees the reply, and so keeps the unspoiled body.
    Reply reply = serve();
    const std::lock_guard lock(_mutex);
    _served.push_back({request, reply.status, reply.body, arrival});
    return reply;
}

void TestService::HoldWhile(std::unique_lock<std::mutex>& held, const Fault& fault, std::chrono::milliseconds limit,
                            const std::function<bool()>& over) {
    // The wait gives up the lock and takes it again to test the condition. The caller isn't told
    // whether the limit or the condition ended it.
    _changed.wait_for(held, limit, [&] { return fault.healed || over(); });
}

std::vector<Request> TestService::Requests(const std::string& path) const {
    const std::lock_guard lock(_mutex);
    std::vector<Request> found;
    std::ranges::copy_if(_requests, std::back_inserter(found), [&](const Request& each) { return Fits(path, each); });
    return found;
}

std::size_t TestService::RequestCount() const {
    const std::lock_guard lock(_mutex);
    return _requests.size();
}

bool TestService::AwaitRequests(const std::string& path, size_t count) const {
    std::unique_lock lock(_mutex);
    // Counts all that are on record, including requests from before the call, so call
    // ForgetRequests first to wait for new ones alone.
    return _changed.wait_for(lock, std::chrono::seconds(30), [&] {
        return std::ranges::count_if(_requests, [&](const Request& each) { return Fits(path, each); }) >=
               static_cast<std::ptrdiff_t>(count);
    });
}

std::vector<TestService::Served> TestService::ServedRequests(const std::string& path) const {
    const std::lock_guard lock(_mutex);
    std::vector<Served> found;
    std::ranges::copy_if(_served, std::back_inserter(found),
                         [&](const Served& each) { return Fits(path, each.request); });
    return found;
}

void TestService::ForgetRequests() {
    // Arrival numbers start again at 0 after this, while a request still being held keeps the one
    // it had.
    const std::lock_guard lock(_mutex);
    _requests.clear();
    _served.clear();
}

void TestService::Fail(const std::string& path, int status, int times) {
    Replace(path, R"({"code":")" + std::to_string(status) + R"(","message":"Something went wrong."})", status, times);
}

void TestService::Replace(const std::string& path, std::string body, int status, int times) {
    const Reply reply{.status = status, .body = std::move(body)};
    const Hook hook = [reply](const Request&, const auto&) { return reply; };
    Intercept(path, hook, times);
}

void TestService::Nonsense(const std::string& path, int times) {
    Replace(path, "<html>{\"game_id\": [\xff\xfe", 200, times);
}

void TestService::HangUp(const std::string& path, When when, int times) {
    const Hook hook = [when](const Request&, const auto& serve) {
        // The reply is dropped, but the service has acted on the request and it is listed as
        // served.
        if (when == When::AfterServing) serve();
        return Reply{.hangUp = true};
    };
    Intercept(path, hook, times);
}

void TestService::Hang(const std::string& path, When when, int times) {
    const std::lock_guard lock(_mutex);
    // The hook refers to its own fault, so the fault goes into the list first and gets its hook
    // under the same lock, before a request can meet it. A list keeps the reference valid as more
    // faults are added.
    Fault& fault = _faults.emplace_front(Fault{.path = path, .times = times});
    fault.hook = [this, when, &fault](const Request&, const auto& serve) {
        const Reply early = when == When::AfterServing ? serve() : Reply{};
        {
            // The block ends the lock before serve() below, which locks the same mutex and would
            // otherwise deadlock.
            std::unique_lock held(_mutex);
            _changed.wait(held, [&] { return fault.healed; });
        }
        return when == When::AfterServing ? early : serve();
    };
}

void TestService::Delay(const std::string& path, std::chrono::milliseconds delay, int times) {
    const std::lock_guard lock(_mutex);
    Fault& fault = _faults.emplace_front(Fault{.path = path, .times = times});
    fault.hook = [this, delay, &fault](const Request&, const auto& serve) {
        {
            std::unique_lock held(_mutex);
            HoldWhile(held, fault, delay);
        }
        return serve();
    };
}

void TestService::Reorder(const std::string& path, int times) {
    const std::lock_guard lock(_mutex);
    Fault& fault = _faults.emplace_front(Fault{.path = path, .times = times});
    fault.hook = [this, &fault](const Request&, const auto& serve) {
        {
            std::unique_lock held(_mutex);
            // The held request is itself on record by now. If it came third, with two answered, it
            // goes on once there are four requests and three answers.
            const std::size_t arrived = _requests.size(), answered = _answered;
            // Another request has come since, and one has been answered: very likely the later one.
            HoldWhile(held, fault, std::chrono::seconds(1),
                      [&] { return _requests.size() > arrived && _answered > answered; });
        }
        return serve();
    };
}

void TestService::Garble(const std::string& path, int times) {
    // Record copies the hook for every request, so the counter is shared between the copies;
    // otherwise each request would be spoiled in the first way.
    const auto spoiled = std::make_shared<std::atomic<int>>(0);
    const Hook hook = [spoiled](const Request&, const auto& serve) {
        Reply reply = serve();
        reply.body = Spoil(reply.body, (*spoiled)++);
        return reply;
    };
    Intercept(path, hook, times);
}

void TestService::Intercept(const std::string& path, Hook hook, int times) {
    const std::lock_guard lock(_mutex);
    _faults.push_front({path, std::move(hook), times});
}

void TestService::Heal(const std::string& path) {
    const std::lock_guard lock(_mutex);
    // Paths are compared as they were written: healing "/v2/game/score" leaves a fault set for
    // "game/score", and one set for kAnyPath ends only with kAnyPath.
    for (Fault& fault : _faults) fault.healed |= path == kAnyPath || path == fault.path;
    _changed.notify_all();
}

}  // namespace Solitaire::Testing
