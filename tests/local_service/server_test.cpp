/*
 * Tests what the server keeps on disk and how it behaves when saving or answering fails. The first
 * tests run a server on a scratch folder, so that it can be stopped, started again or given a
 * damaged file. The later ones use the test service, whose faults strike a chosen path for a set
 * number of requests. Balances show in each case whether a charge was made.
 */
#include <fstream>
#include <future>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "device.h"
#include "support/service/test_service.h"

namespace Solitaire::LocalService {
namespace {

using Testing::TestService;
namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string.
std::string ContentOf(const fs::path& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

TEST(LocalServiceServer, ARestartKeepsTokensLoginsAndTheMatchInPlay) {
    const Testing::ScratchFolder scratch;
    const Options options{.dataDir = scratch.Folder(), .throwaway = true};
    std::optional<Server> server(options);
    server->Start();
    const Login login = server->DemoLogin();
    Device before(*server, "my-device");
    before.LogIn(login);
    server->PrepareOpponentScore(10);
    const Json id = before.Get("game/find/paid/1")["game_id"];
    before.Post("game/score", {{"gameId", id}, {"score", 15}});
    // The first server is still alive here and holds the folder, so a second one on it must throw.
    EXPECT_THROW(Server{options}, std::runtime_error) << "The folder is in use";

    // emplace destroys the old server before it makes the new one, which frees the folder for it.
    server.emplace(options).Start();
    Device after(*server, "another");
    after.LogIn(login);
    // The new login shows that the account was kept. Going back to the token from before the
    // restart shows that tokens are kept too.
    after.authorization = before.authorization;
    after.Post("game/result", {{"gameId", id}});
    // The match found before the restart is won by 15 to 10 after it: 100 paid and 180 received
    // make 80 more.
    EXPECT_EQ(server->Balance("Demo"), kDemoBalance + 80);

    const std::string state = ContentOf(scratch.Folder() / "state.json");
    for (const char* secret : {login.password.c_str(), "my-device"}) EXPECT_EQ(state.find(secret), state.npos);
    for (const auto& file : fs::directory_iterator(scratch.Folder())) {
        // The permissions must be exactly these: any right for the group or others fails the test.
        EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << file;
    }
}

TEST(LocalServiceServer, ADamagedStateIsNotOverwritten) {
    const Testing::ScratchFolder scratch;
    std::ofstream(scratch.Folder() / "state.json") << "{\"port\":";
    EXPECT_THROW(Server({.dataDir = scratch.Folder()}), std::runtime_error);
    EXPECT_EQ(ContentOf(scratch.Folder() / "state.json"), "{\"port\":");
}

TEST(LocalServiceServer, AnEntryThatCannotBeSavedIsNotCharged) {
    TestService service;
    const Device ann = Device::OfMember(service, "Ann", 100);
    // A folder under this name is in the way when the server saves. The request then fails with
    // 500, and the balance stays at 100.
    const fs::path obstacle = service.Folder() / "state.json.new";
    fs::create_directory(obstacle);
    EXPECT_EQ(ann.Send("GET", "game/find/paid/1").status, 500);
    fs::remove(obstacle);
    EXPECT_EQ(service.Balance("Ann"), 100);
}

TEST(LocalServiceServer, FaultsStrikeBeforeOrAfterTheCharge) {
    TestService service;
    const Device ann = Device::OfMember(service, "Ann", 1000);
    const std::string path = "game/find/paid/1";
    service.HangUp(path, TestService::When::AfterServing, 1);
    // This fault is set last but strikes first. The 503 comes before any charge; the dropped
    // connection comes after one, so the two requests together cost 100.
    service.Fail(path, 503, 1);
    EXPECT_EQ(ann.Send("GET", path).status, 503);
    EXPECT_EQ(ann.Send("GET", path).status, 0);
    EXPECT_EQ(service.Balance("Ann"), 900);

    service.Hang(path);
    auto held = std::async(std::launch::async, [&] { return ann.Send("GET", path).status; });
    // Waiting for the third request makes sure that it has arrived and is being held. The next
    // line then shows that other paths are still served and that it has not been charged yet.
    EXPECT_TRUE(service.AwaitRequests(path, 3));
    EXPECT_EQ(ann.Get("account/financials")["coins"], 900);
    // The held request is answered only after this, so held.get() must come later.
    service.Heal();
    EXPECT_EQ(held.get(), 200);
    EXPECT_EQ(service.Requests(path).back().Header("authorization"), ann.authorization);
}

}  // namespace
}  // namespace Solitaire::LocalService
