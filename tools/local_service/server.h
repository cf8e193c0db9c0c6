#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "local_service/message.h"

namespace Solitaire::LocalService {

struct Options {
    std::filesystem::path dataDir;
    int port = 0;            ///< 0 takes the port of the last run if it is free, or else any.
    bool throwaway = false;  ///< For tests: hashes passwords cheaply and never waits for the disk.
};

struct Login {
    std::string email;
    std::string password;
};

/// A stand-in for the online service, with play money, that answers the game on a loopback port from threads of its
/// own. Start and Stop belong to the owner's thread; the rest may be called from any, a hook's too. Failures are
/// thrown.
class Server {
public:
    /// Opens the data folder, filling it at first start. Only one server at a time can hold a folder.
    explicit Server(Options options);
    ~Server();

    /// Returns once it listens and the client configuration is written. May follow a Stop.
    void Start();
    /// Cuts every connection, waits for hooks to return, and saves.
    void Stop();

    int Port() const;
    /// As in "http://127.0.0.1:41234".
    std::string Url() const;
    /// The file to give to the game's --config.
    std::filesystem::path ClientConfigPath() const;

    /// The member "Demo", who starts with friends, requests, challenges, history and two unseen results.
    Login DemoLogin() const;
    /// A member with nothing but a balance.
    Login RegisterMember(const std::string& name, int cents);
    /// The next unknown device to authenticate finds itself logged in as this member.
    void LinkNextDevice(const std::string& nameOrEmail);
    int Balance(const std::string& nameOrEmail) const;

    /// Used, unchecked, for the next match in place of a shuffled deck.
    void PrepareDeal(std::string deal);
    /// What the next computer opponent will score.
    void PrepareOpponentScore(int score);

    void AdvanceClock(std::chrono::seconds by);
    void PublishVersion(std::string version);
    void SetMaintenance(bool on);
    void SetTournamentRunning(bool running);
    /// Without a score, no beat-the-score is running.
    void SetScoreToBeat(std::optional<int> score);

    void SetHook(Hook hook);

private:
    struct Inner;
    std::unique_ptr<Inner> _inner;
};

}  // namespace Solitaire::LocalService
