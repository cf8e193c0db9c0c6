#pragma once

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <list>
#include <mutex>
#include <string>
#include <vector>

#include "local_service/server.h"
#include "local_service/terms.h"

namespace Solitaire::Testing {

/// A new folder that is removed with all in it when this goes.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const std::filesystem::path& Folder() const { return _path; }

private:
    std::filesystem::path _path;
};

/// A running local service in a folder of its own, which records every request and misbehaves on demand.
///
/// A path is given as the game knows it ("game/score"), or from the root if it is outside the API ("/chat"); kAnyPath
/// stands for all. A fault lasts for `times` requests or until Heal; where several fit, the newest applies.
class TestService : public ScratchFolder, public LocalService::Server {
public:
    static constexpr char kAnyPath[] = "*";
    static constexpr int kAlways = -1;

    /// Whether a request has taken effect in the service (been charged, say) by the time that its fault strikes.
    enum class When { BeforeServing, AfterServing };

    /// A request that reached the service itself, whatever became of the reply afterwards.
    struct Served {
        LocalService::Request request;
        int status;
        /// As the service gave it, before any fault spoiled it.
        std::string reply;
        /// Its place among `Requests()`.
        std::size_t arrival;
    };

    TestService();
    ~TestService();

    /// In order of arrival, held and failed ones too.
    std::vector<LocalService::Request> Requests(const std::string& path = kAnyPath) const;
    /// Of all paths, without copying them.
    std::size_t RequestCount() const;
    /// Blocks until there have been so many; false if they do not come. The game must not need frames to send them.
    bool AwaitRequests(const std::string& path, size_t count) const;
    /// In the order in which the service answered them.
    std::vector<Served> ServedRequests(const std::string& path = kAnyPath) const;
    void ForgetRequests();

    /// An error status with the service's usual error body, whose message is "Something went wrong.".
    void Fail(const std::string& path, int status = 500, int times = kAlways);
    void Replace(const std::string& path, std::string body, int status = 200, int times = kAlways);
    /// Success, with a body that is not JSON.
    void Nonsense(const std::string& path, int times = kAlways);
    void HangUp(const std::string& path, When when = When::BeforeServing, int times = kAlways);
    /// Holds requests until Heal, then lets them run their course.
    void Hang(const std::string& path, When when = When::BeforeServing, int times = kAlways);
    /// Serves after holding requests for so long, in real time.
    void Delay(const std::string& path, std::chrono::milliseconds delay, int times = kAlways);
    /// Holds requests until a later one has been answered, or a second at most, so that their replies overtake.
    void Reorder(const std::string& path, int times = kAlways);
    /// Serves, and spoils the body of the reply: cut short, emptied, a number out of range, a text turned into a
    /// number. Each request gets the next of these.
    void Garble(const std::string& path, int times = kAlways);
    /// Any other fault.
    void Intercept(const std::string& path, LocalService::Hook hook, int times = kAlways);
    /// Ends the faults that were set for this path, or all of them, and releases what they hold.
    void Heal(const std::string& path = kAnyPath);

    void ExpireTokens() { AdvanceClock(LocalService::kTokenLifetime); }
    /// Heals first, as held requests would keep the service from stopping.
    void Stop();

private:
    using Server::SetHook;

    struct Fault {
        std::string path;
        LocalService::Hook hook;
        int times;
        bool healed = false;
    };

    /// Notes the request, and returns the fault that strikes it and its place in the record.
    std::pair<LocalService::Hook, std::size_t> Record(const LocalService::Request& request);
    LocalService::Reply Serve(const LocalService::Request& request, std::size_t arrival,
                              const std::function<LocalService::Reply()>& serve);
    /// Waits, for at most `limit`, until the fault is healed or `over` holds. The lock must be held on `held`.
    void HoldWhile(
        std::unique_lock<std::mutex>& held, const Fault& fault, std::chrono::milliseconds limit,
        const std::function<bool()>& over = [] { return false; });

    mutable std::mutex _mutex;
    mutable std::condition_variable _changed;
    std::vector<LocalService::Request> _requests;
    std::vector<Served> _served;
    std::size_t _answered = 0;  ///< Replies given, spoiled or not.
    std::list<Fault> _faults;   ///< Newest first, and never removed: a held request watches its own.
};

}  // namespace Solitaire::Testing
