#include "local_service/server.h"

#include <cstdio>
#include <ctime>
#include <mutex>
#include <sstream>

#include <fmt/core.h>

#include "local_service/accounts.h"
#include "local_service/competitions.h"
#include "local_service/crypto.h"
#include "local_service/data_folder.h"
#include "local_service/http_listener.h"
#include "local_service/matches.h"
#include "local_service/population.h"
#include "local_service/router.h"
#include "local_service/tasks.h"

namespace Solitaire::LocalService {
namespace {

constexpr char kStateFile[] = "state.json";
constexpr char kClientFile[] = "client.json";

Account& Named(World& world, const std::string& nameOrEmail) {
    Account* account = FindAccount(world, nameOrEmail);
    if (!account) throw std::invalid_argument("there is no account " + nameOrEmail);
    return *account;
}

}  // namespace

struct Server::Inner {
    explicit Inner(Options given) : options(std::move(given)), folder(options.dataDir, !options.throwaway) {
        InitCrypto();
        world.now = std::time(nullptr);
        world.version = SOLITAIRE_VERSION;
        world.cheapHashes = options.throwaway;
        world.credential = folder.ReadOrCreate("credential", ToBase64("solitaire:" + RandomText(23)));
        world.signingKey = folder.ReadOrCreate("signing.key", RandomText(52));
        std::istringstream(folder.ReadOrCreate("demo-login.txt", "demo@example.com " + RandomText(10) + '\n')) >>
            demo.email >> demo.password;

        const auto saved = folder.Read(kStateFile);
        if (!saved) {
            Populate(world, demo);
            return;
        }
        try {
            static_cast<State&>(world) = ReadState(*saved);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{} is damaged; remove it to start afresh ({})",
                                                 folder.PathOf(kStateFile).string(), error.what()));
        }
    }

    /// Runs an action under the lock, on a world that has caught up with the clock.
    template <typename Action>
    auto WithWorld(Action action) {
        const std::lock_guard lock(mutex);
        world.now = std::time(nullptr) + clockOffset.count();
        const bool ended = EndOverdueMatches(world);
        if (TurnWeek(world) || ended) Save();
        return action(world);
    }

    void Save() {
        RewardTasks(world);
        folder.Write(kStateFile, WriteState(world));
    }

    void Commit(const std::function<void()>& change) {
        State before = world;
        try {
            change();
            Save();
        } catch (...) {
            static_cast<State&>(world) = std::move(before);
            throw;
        }
    }

    Reply Handle(const Request& request) {
        const Transact transact = [this](const auto& change) { Commit(change); };
        const auto serve = [&] { return WithWorld([&](World&) { return Answer(world, request, transact); }); };
        std::unique_lock lock(mutex);
        const Hook current = hook;
        lock.unlock();
        return current ? current(request, serve) : serve();
    }

    const Options options;
    const DataFolder folder;
    Login demo;

    std::mutex mutex;  ///< Guards the three below.
    World world;
    std::chrono::seconds clockOffset{};
    Hook hook;

    std::unique_ptr<HttpListener> listener;
};

Server::Server(Options options) : _inner(std::make_unique<Inner>(std::move(options))) {}

Server::~Server() {
    try {
        Stop();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
    }
}

void Server::Start() {
    if (_inner->listener) return;
    const auto handler = [inner = _inner.get()](const Request& request) { return inner->Handle(request); };
    const int fixedPort = _inner->options.port;
    auto listener = HttpListener::Open(fixedPort ? fixedPort : Port(), handler);
    if (!listener && !fixedPort) listener = HttpListener::Open(0, handler);
    if (!listener) throw std::runtime_error(fmt::format("cannot listen on port {}", fixedPort));

    _inner->WithWorld([&](World& world) { _inner->Commit([&] { world.port = listener->Port(); }); });
    const std::string url = Url();
    _inner->WithWorld([&](World& world) { _inner->folder.Write(kClientFile, ClientConfig(world, url)); });
    _inner->listener = std::move(listener);
}

void Server::Stop() {
    if (!_inner->listener) return;
    _inner->listener.reset();
    _inner->WithWorld([&](World&) { _inner->Save(); });
}

int Server::Port() const {
    return _inner->WithWorld([](World& world) { return world.port; });
}

std::string Server::Url() const {
    return fmt::format("http://127.0.0.1:{}", Port());
}

std::filesystem::path Server::ClientConfigPath() const {
    return _inner->folder.PathOf(kClientFile);
}

Login Server::DemoLogin() const {
    return _inner->demo;
}

Login Server::RegisterMember(const std::string& name, int cents) {
    Login login{name + "@example.com", RandomText(10)};
    _inner->WithWorld([&](World& world) {
        _inner->Commit([&] { Register(world, name, login.email, login.password).coins = cents; });
    });
    return login;
}

void Server::LinkNextDevice(const std::string& nameOrEmail) {
    _inner->WithWorld([&](World& world) { world.nextDeviceMember = Named(world, nameOrEmail).id; });
}

int Server::Balance(const std::string& nameOrEmail) const {
    return _inner->WithWorld([&](World& world) { return Named(world, nameOrEmail).coins; });
}

void Server::PrepareDeal(std::string deal) {
    _inner->WithWorld([&](World& world) { world.nextDeal = std::move(deal); });
}

void Server::PrepareOpponentScore(int score) {
    _inner->WithWorld([&](World& world) { world.nextOpponentScore = score; });
}

void Server::AdvanceClock(std::chrono::seconds by) {
    _inner->WithWorld([&](World&) { _inner->clockOffset += by; });
}

void Server::PublishVersion(std::string version) {
    _inner->WithWorld([&](World& world) { world.version = std::move(version); });
}

void Server::SetMaintenance(bool on) {
    _inner->WithWorld([&](World& world) { world.maintenance = on; });
}

void Server::SetTournamentRunning(bool running) {
    _inner->WithWorld([&](World& world) { world.tournamentRunning = running; });
}

void Server::SetScoreToBeat(std::optional<int> score) {
    _inner->WithWorld([&](World& world) { world.scoreToBeat = score; });
}

void Server::SetHook(Hook hook) {
    _inner->WithWorld([&](World&) { _inner->hook = std::move(hook); });
}

}  // namespace Solitaire::LocalService
