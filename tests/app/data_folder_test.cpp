#include <algorithm>
#include <fstream>
#include <functional>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/data_folder_check.h"
#include "app/game.h"
#include "support/service/test_service.h"

namespace Solitaire::Testing {
namespace {

namespace fs = std::filesystem;
using App::DataFolder;
using ::testing::HasSubstr;

/// Longer than opening a data folder takes, however busy the machine.
constexpr unsigned kAmpleSeconds = 20;
constexpr auto kPrivate = fs::perms::owner_read | fs::perms::owner_write;
constexpr auto kOpenToAll =
    kPrivate | fs::perms::group_read | fs::perms::group_write | fs::perms::others_read | fs::perms::others_write;

struct DataFolders : ::testing::Test, ScratchFolder {
    const fs::path data = Folder() / "solitaire";
    const fs::path elsewhere = Folder() / "elsewhere";
};

/// "mode name" of the folder and of everything in it, links included, a line each.
std::string Modes(const fs::path& folder) {
    std::vector<std::string> lines;
    const auto describe = [&](const fs::path& path, const std::string& name) {
        struct stat found {};
        lstat(path.c_str(), &found);
        lines.push_back(fmt::format("{:o} {}", found.st_mode & 07777, name));
    };
    describe(folder, ".");
    for (const auto& entry : fs::directory_iterator(folder)) describe(entry.path(), entry.path().filename());
    std::ranges::sort(lines);
    return fmt::format("{}\n", fmt::join(lines, "\n"));
}

TEST_F(DataFolders, ALinkInAFilesPlaceIsSetAsideAndWhatItLeadsToIsNeverTouched) {
    const std::string names[] = {DataFolder::kSettings, std::string(DataFolder::kSettings) + "-wal", DataFolder::kLog,
                                 DataFolder::kKey};
    for (const bool dangling : {false, true}) {
        SCOPED_TRACE(dangling ? "dangling" : "to a file");
        fs::remove_all(data);
        fs::remove_all(elsewhere);
        fs::create_directories(data);
        fs::create_directories(elsewhere);
        for (const std::string& name : names) {
            if (!dangling) {
                std::ofstream(elsewhere / name) << "somebody else's";
                fs::permissions(elsewhere / name, kPrivate | fs::perms::group_read | fs::perms::others_read);
            }
            fs::create_symlink(elsewhere / name, data / name);
        }
        const std::string before = Modes(elsewhere);
        {
            auto opened = DataFolder::Open(data);
            ASSERT_TRUE(opened) << opened.Error();
            (*opened)->settings.SetInt("score", 1);
            for (const std::string& name : names) {
                EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(data / name))) << name;
                EXPECT_EQ(fs::read_symlink(data / (name + ".damaged-1")), elsewhere / name) << name;
            }
        }
        const std::string log = Platform::ReadFile(data / DataFolder::kLog).value_or("");
        EXPECT_EQ(std::ranges::count(log, '\n'), std::ssize(names)) << log;
        for (const std::string& name : names) EXPECT_THAT(log, HasSubstr(name + " was a symbolic link"));
        EXPECT_EQ(Modes(elsewhere), before);
        for (const std::string& name : names) {
            if (dangling) continue;
            EXPECT_EQ(Platform::ReadFile(elsewhere / name), "somebody else's") << name;
        }
        const auto reopened = DataFolder::Open(data);
        EXPECT_EQ((*reopened)->settings.GetInt("score"), 1);
    }
}

TEST_F(DataFolders, EveryFileIsTheOwnersAloneWhateverTheUmaskAndHoweverItWasFound) {
    struct UmaskZero {
        mode_t before = umask(0);
        ~UmaskZero() { umask(before); }
    } const anyMode;
    const std::string settings = data / DataFolder::kSettings;
    for (const bool foundOpen : {false, true}) {
        SCOPED_TRACE(foundOpen ? "found open to others" : "made");
        if (foundOpen) {
            // A game that ends without closing the store leaves the files beside it, and a copy or an unpacked backup
            // may leave any of them open to all.
            if (fork() == 0) {
                Platform::SqliteSettings store(settings);
                store.SetInt("score", 2);
                _exit(0);
            }
            wait(nullptr);
            fs::permissions(data, fs::perms::all);
            for (const auto& entry : fs::directory_iterator(data)) fs::permissions(entry, kOpenToAll);
        }
        ASSERT_TRUE(App::CheckDataFolder(data));
        auto opened = DataFolder::Open(data);
        ASSERT_TRUE(opened) << opened.Error();
        EXPECT_EQ((*opened)->settings.GetInt("score"), foundOpen ? 2 : 0);
        (*opened)->settings.SetInt("score", 1);
        EXPECT_EQ(Modes(data),
                  "600 device.key\n600 lock\n600 settings.db\n600 settings.db-shm\n600 settings.db-wal\n"
                  "600 solitaire.log\n700 .\n");
    }
}

TEST_F(DataFolders, OneGameAtATimeAndNeverThroughALinkedFolder) {
    fs::create_directory(data);
    {
        const auto first = DataFolder::Open(data);
        ASSERT_TRUE(first) << first.Error();
        const auto second = DataFolder::Open(data);
        ASSERT_FALSE(second);
        EXPECT_EQ(second.Error(), "another game is using the data folder " + data.string());
    }
    EXPECT_TRUE(DataFolder::Open(data));

    const fs::path linked = Folder() / "linked";
    fs::create_directory(elsewhere);
    fs::create_directory_symlink(elsewhere, linked);
    const auto throughLink = DataFolder::Open(linked);
    ASSERT_FALSE(throughLink);
    EXPECT_EQ(throughLink.Error(),
              "the data folder " + linked.string() + " is a symbolic link; name the folder it leads to");
    EXPECT_TRUE(fs::is_empty(elsewhere));
}

TEST_F(DataFolders, AFolderThatCanBeWrittenButNotReadIsHeldByOneGameAtATime) {
    // Root reads every folder, so where the tests run as root the games are played by another user.
    constexpr uid_t kAnother = 65534;
    const bool root = geteuid() == 0;
    fs::create_directory(data);
    if (root) {
        ASSERT_EQ(chown(data.c_str(), kAnother, kAnother), 0);
        fs::permissions(Folder(), fs::perms::others_exec, fs::perm_options::add);
    }
    fs::permissions(data,
                    fs::perms::owner_write | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec);
    const pid_t games = fork();
    if (games == 0) {
        if (root && (setgid(kAnother) != 0 || setuid(kAnother) != 0)) _exit(3);
        const auto first = DataFolder::Open(data);
        const auto second = DataFolder::Open(data);
        if (!first) _exit(4);
        if (second) _exit(5);
        _exit(second.Error() == "another game is using the data folder " + data.string() ? 0 : 6);
    }
    int status = 0;
    ASSERT_EQ(waitpid(games, &status, 0), games);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "3: no other user; 4: the first refused; 5: both played; 6: another reason";
}

TEST_F(DataFolders, ANamedPipeInAFilesPlaceIsSetAsideAndNeverWaitedOn) {
    const std::string names[] = {DataFolder::kSettings, std::string(DataFolder::kSettings) + "-wal", DataFolder::kLog,
                                 DataFolder::kKey};
    fs::create_directory(data);
    for (const std::string& name : names) ASSERT_EQ(mkfifo((data / name).c_str(), 0600), 0);
    const pid_t game = fork();
    if (game == 0) {
        // Ends a game that waits on a pipe, which would otherwise wait for good.
        alarm(kAmpleSeconds);
        const auto opened = DataFolder::Open(data);
        if (!opened) _exit(1);
        (*opened)->settings.SetInt("score", 1);
        _exit((*opened)->settings.KeepsChanges() ? 0 : 2);
    }
    int status = 0;
    ASSERT_EQ(waitpid(game, &status, 0), game);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);

    for (const std::string& name : names) {
        ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(data / name))) << name;
        EXPECT_TRUE(fs::is_fifo(fs::symlink_status(data / (name + ".damaged-1")))) << name;
    }
    const std::string log = Platform::ReadFile(data / DataFolder::kLog).value_or("");
    EXPECT_EQ(std::ranges::count(log, '\n'), std::ssize(names)) << log;
    for (const std::string& name : names) EXPECT_THAT(log, HasSubstr(name + " was a named pipe"));
}

TEST_F(DataFolders, ALinkInTheFoldersPlaceIsFollowedOnlyToAFolderOfTheUsersAlone) {
    const fs::path linked = Folder() / "linked";
    fs::create_directory(elsewhere);
    fs::permissions(elsewhere, fs::perms::owner_all);
    struct Case {
        const char* name;
        std::function<void()> make;
        const char* refusal;
    };
    const Case cases[] = {
        {"the user's own", [] {}, nullptr},
        {"open to others' writes", [&] { fs::permissions(elsewhere, fs::perms::all); },
         "is a symbolic link to a folder that is not yours alone; name a folder of your own"},
        {"leading nowhere", [&] { fs::remove_all(elsewhere); }, "is a symbolic link that leads to no folder"},
    };
    for (const auto& [name, make, refusal] : cases) {
        SCOPED_TRACE(name);
        fs::remove(linked);
        fs::create_directory_symlink(elsewhere, linked);
        make();
        const auto checked = App::CheckDataFolder(linked);
        if (refusal) {
            ASSERT_FALSE(checked);
            EXPECT_EQ(checked.Error(), refusal);
            continue;
        }
        ASSERT_TRUE(checked) << checked.Error();
        EXPECT_EQ(*checked, fs::canonical(elsewhere));
        EXPECT_TRUE(DataFolder::Open(*checked));
    }
    // Made by another user, whom only root can stand in for.
    if (geteuid() != 0) return;
    fs::create_directory(elsewhere);
    for (const bool linkOfAnother : {false, true}) {
        fs::permissions(elsewhere, fs::perms::owner_all);
        fs::remove(linked);
        fs::create_directory_symlink(elsewhere, linked);
        ASSERT_EQ(lchown((linkOfAnother ? linked : elsewhere).c_str(), 65534, 65534), 0);
        EXPECT_FALSE(App::CheckDataFolder(linked)) << (linkOfAnother ? "the link" : "the folder");
        ASSERT_EQ(lchown((linkOfAnother ? linked : elsewhere).c_str(), 0, 0), 0);
    }
}

}  // namespace
}  // namespace Solitaire::Testing
