#include "support/service/test_service.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

namespace Solitaire::Testing {

using LocalService::Hook;
using LocalService::Reply;
using LocalService::Request;

namespace {

bool Fits(const std::string& path, const Request& request) {
    return path == TestService::kAnyPath || request.path == (path.starts_with('/') ? path : "/v2/" + path);
}

}  // namespace

ScratchFolder::ScratchFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "solitaire-service-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    _path = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

TestService::TestService() : Server({.dataDir = Folder(), .throwaway = true}) {
    SetHook([this](const Request& request, const auto& serve) {
        const Hook fault = Record(request);
        return fault ? fault(request, serve) : serve();
    });
    Start();
}

TestService::~TestService() {
    Stop();
}

void TestService::Stop() {
    Heal();
    Server::Stop();
}

Hook TestService::Record(const Request& request) {
    const std::lock_guard lock(_mutex);
    _requests.push_back(request);
    _changed.notify_all();
    for (Fault& fault : _faults) {
        if (fault.healed || fault.times == 0 || !Fits(fault.path, request)) continue;
        if (fault.times != kAlways) --fault.times;
        return fault.hook;
    }
    return nullptr;
}

std::vector<Request> TestService::Requests(const std::string& path) const {
    const std::lock_guard lock(_mutex);
    std::vector<Request> found;
    std::ranges::copy_if(_requests, std::back_inserter(found), [&](const Request& each) { return Fits(path, each); });
    return found;
}

bool TestService::AwaitRequests(const std::string& path, size_t count) const {
    std::unique_lock lock(_mutex);
    return _changed.wait_for(lock, std::chrono::seconds(30), [&] {
        return std::ranges::count_if(_requests, [&](const Request& each) { return Fits(path, each); }) >=
               static_cast<std::ptrdiff_t>(count);
    });
}

void TestService::ForgetRequests() {
    const std::lock_guard lock(_mutex);
    _requests.clear();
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
        if (when == When::AfterServing) serve();
        return Reply{.hangUp = true};
    };
    Intercept(path, hook, times);
}

void TestService::Hang(const std::string& path, When when, int times) {
    const std::lock_guard lock(_mutex);
    Fault& fault = _faults.emplace_front(Fault{.path = path, .times = times});
    fault.hook = [this, when, &fault](const Request&, const auto& serve) {
        const Reply early = when == When::AfterServing ? serve() : Reply{};
        {
            std::unique_lock held(_mutex);
            _changed.wait(held, [&] { return fault.healed; });
        }
        return when == When::AfterServing ? early : serve();
    };
}

void TestService::Intercept(const std::string& path, Hook hook, int times) {
    const std::lock_guard lock(_mutex);
    _faults.push_front({path, std::move(hook), times});
}

void TestService::Heal(const std::string& path) {
    const std::lock_guard lock(_mutex);
    for (Fault& fault : _faults) fault.healed |= path == kAnyPath || path == fault.path;
    _changed.notify_all();
}

}  // namespace Solitaire::Testing
