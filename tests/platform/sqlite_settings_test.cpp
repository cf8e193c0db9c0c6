/*
 * Puts a settings store through restarts, damage, full disks, missing permissions and sudden
 * kills, and checks what survives. Tests write through one SqliteSettings and read through another
 * on the same path, which shows what has reached the file rather than what the first one
 * remembers. The faults are real ones, made with overwritten bytes, resource limits, file modes
 * and signals. Where a fault would spoil the test process itself, a forked child suffers it and
 * reports through a pipe.
 */
#include "platform/sqlite_settings.h"

#include <csignal>
#include <fstream>
#include <random>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/files.h"
#include "support/engine/log_capture.h"
#include "support/service/test_service.h"

namespace Solitaire::Testing {
namespace {

using Platform::SqliteSettings;
namespace fs = std::filesystem;

// ScratchFolder is a base, so it exists before the initializer of `file` calls Folder().
struct Settings : ::testing::Test, ScratchFolder {
    LogCapture log;
    const fs::path file = Folder() / "settings.db";
};

TEST_F(Settings, ValuesKeepTheirTypeAndBytesAcrossARestart) {
    // The explicit length keeps the null byte, at which a plain literal would end after "12". 0xFF
    // is not valid UTF-8, and the leading digits would show up a conversion to a number.
    const std::string odd("12\0\xFF", 4);
    {
        SqliteSettings store(file);
        store.SetInt("int", -7);
        store.SetFloat("float", 1);
        store.SetString("digits", "42");
        store.SetString("odd", odd);
        store.SetString("", "");
        store.SetInt("gone", 1);
        store.DeleteKey("gone");
    }
    SqliteSettings store(file);
    EXPECT_EQ(store.GetInt("int"), -7);
    EXPECT_EQ(store.GetFloat("float"), 1);
    EXPECT_EQ(store.GetString("digits"), "42");
    EXPECT_EQ(store.GetString("odd"), odd);
    // The default differs from the stored value, so this tells an empty value from a missing key.
    EXPECT_EQ(store.GetString("", "absent"), "");
    EXPECT_FALSE(store.HasKey("gone"));
    EXPECT_TRUE(store.KeepsChanges());
    // The store is still open, so files that SQLite keeps beside the database are checked too.
    for (const auto& entry : fs::directory_iterator(Folder())) {
        EXPECT_EQ(entry.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << entry.path();
    }
}

TEST_F(Settings, ADamagedFileIsSetAsideAndANewOneBegun) {
    int damaged = 0;
    for (const int offset : {0, 4096, 20480}) {
        // The temporary store is gone at the end of the statement, before the bytes are
        // overwritten. 50,000 characters make the file long enough for offset 20480 to fall inside
        // it.
        SqliteSettings(file).SetString("game", std::string(50'000, 'x'));
        // Opening for reading as well as writing keeps the rest of the file; writing alone would
        // truncate it.
        std::fstream(file, std::ios::in | std::ios::out).seekp(offset) << std::string(200, '\x7F');
        const auto bytes = Platform::ReadFile(file);

        // This store meets the damage and has to begin the new file; the next one proves that the
        // new file can be read again.
        SqliteSettings(file).SetInt("after", offset);
        SqliteSettings store(file);
        EXPECT_FALSE(store.HasKey("game")) << offset;
        EXPECT_EQ(store.GetInt("after", -1), offset);
        // The copies are numbered on, from ".damaged-1" to ".damaged-3", so a later one must not
        // overwrite an earlier one. The increment here also sets the count that the log is
        // compared with below.
        EXPECT_TRUE(Platform::ReadFile(file.string() + ".damaged-" + std::to_string(++damaged)) == bytes) << offset;
        EXPECT_EQ(log.Count("damaged;"), damaged);
    }
}

TEST_F(Settings, OnAFullDiskTheGameGoesOnAndSavesOnceThereIsRoom) {
    SqliteSettings store(file);
    store.SetInt("score", 1);

    rlimit room{};
    getrlimit(RLIMIT_FSIZE, &room);
    // With a soft limit of zero, writes that would extend a file fail. The hard limit stays, so
    // the old soft limit can be put back without privileges.
    const rlimit full{0, room.rlim_max};
    // By default SIGXFSZ would end the process, and the store would never see the failed write.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    store.SetInt("score", 2);
    store.SetInt("score", 3);
    setrlimit(RLIMIT_FSIZE, &room);

    // Two saves failed, but one message is enough for the whole outage.
    EXPECT_EQ(log.Count("cannot be saved"), 1);
    EXPECT_FALSE(store.KeepsChanges());
    EXPECT_EQ(store.GetInt("score"), 3);
    EXPECT_EQ(SqliteSettings(file).GetInt("score"), 1);
    // Changing another key must also bring the unsaved score to the file: it goes from 1 straight
    // to 3.
    store.SetInt("other", 0);
    EXPECT_TRUE(store.KeepsChanges());
    EXPECT_EQ(SqliteSettings(file).GetInt("score"), 3);
}

/// Opens the store in a child process in which `refuseWrites` has run, changes it, and reports what it read first, what
/// it reads after the change, whether it keeps changes, and what it logged.
std::string ReadWhereNothingIsWritten(const fs::path& file, void (*refuseWrites)(const fs::path&)) {
    int report[2];
    if (pipe(report) != 0) return "no pipe";
    // The lowered limit and the changed user stay in the child and vanish with it.
    const pid_t reader = fork();
    if (reader == 0) {
        refuseWrites(file);
        const LogCapture log;
        SqliteSettings store(file);
        const std::string found = store.GetString("game");
        store.SetString("game", "changed");
        store.SetInt("score", 1);
        const std::string kept = store.KeepsChanges() ? "kept" : "not kept";
        const std::string text = found + "\n" + store.GetString("game") + "\n" + kept + "\n" + log.Text();
        // _exit leaves at once; returning would run the rest of the test a second time in the
        // child.
        _exit(write(report[1], text.data(), text.size()) == std::ssize(text) ? 0 : 1);
    }
    // While the parent held this end open, read would never report the end of the pipe.
    close(report[1]);
    std::string text;
    char block[512];
    for (ssize_t count; (count = read(report[0], block, sizeof block)) > 0;) text.append(block, count);
    close(report[0]);
    // Waits after the pipe is drained, since a child blocked on a full pipe would never exit. A
    // child that gave up early leaves an empty text, which fails the caller's match.
    waitpid(reader, nullptr, 0);
    return text;
}

TEST_F(Settings, AFileThatCannotBeWrittenIsStillRead) {
    SqliteSettings(file).SetString("game", "saved");
    const auto bytes = Platform::ReadFile(file);
    const std::pair<const char*, void (*)(const fs::path&)> cases[] = {
        // The superuser ignores modes, so the folder is read by somebody else.
        {"read-only folder",
         [](const fs::path& in) {
             // After the change of user the child counts among the others, so they need read and
             // search rights here. The modes are set first, while the child still owns the files
             // or is the superuser.
             fs::permissions(in.parent_path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                                   fs::perms::others_exec);
             fs::permissions(in, fs::perms::owner_read | fs::perms::others_read);
             // The group goes first, because after setuid the process may no longer change it.
             if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
         }},
        {"full disk",
         [](const fs::path& /*in*/) {
             std::signal(SIGXFSZ, SIG_IGN);
             const rlimit full{0, RLIM_INFINITY};
             setrlimit(RLIMIT_FSIZE, &full);
         }},
    };
    for (const auto& [how, refuseWrites] : cases) {
        SCOPED_TRACE(how);
        const std::string report = ReadWhereNothingIsWritten(file, refuseWrites);
        // Unlike limits and users, file modes outlive the child, and the next case needs a
        // writable start.
        fs::permissions(Folder(), fs::perms::owner_all);
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
        // The pattern must match the whole report, so two changes may log just one line between
        // them.
        EXPECT_THAT(report, ::testing::MatchesRegex("saved\nchanged\nnot kept\n[^\n]*can only be read[^\n]*\n"));
        EXPECT_TRUE(Platform::ReadFile(file) == bytes);
        for (const auto& entry : fs::directory_iterator(Folder())) {
            EXPECT_THAT(entry.path().string(), ::testing::Not(::testing::HasSubstr("damaged")));
        }
    }
    EXPECT_EQ(SqliteSettings(file).GetString("game"), "saved");
}

TEST_F(Settings, WithNoPlaceForTheFileValuesLastForTheRun) {
    // /dev/null is not a folder, so nothing can be created below it, not even by the superuser.
    SqliteSettings store("/dev/null/settings.db");
    store.SetInt("score", 5);
    EXPECT_EQ(store.GetInt("score"), 5);
    EXPECT_FALSE(store.KeepsChanges());
    EXPECT_TRUE(log.Contains("cannot be opened"));
}

TEST_F(Settings, ASmallValueDoesNotRewriteALargeOne) {
    SqliteSettings(file).SetString("game", std::string(2'000'000, 'x'));
    SqliteSettings store(file);
    for (int second = 1; second <= 5; ++second) store.SetString("statistics", std::string(100 * second, 's'));
    // The five small values come to 1,500 bytes, so writing the large one again even once would
    // break the bound. The store is still open, which keeps the log file in place.
    EXPECT_LT(fs::file_size(file.string() + "-wal"), 100'000u);
}

std::string SavedGame(int number) {
    // Length and letter both depend on the number, so a mixture of two neighbouring games equals
    // neither. Game 3 is "3" and then 110,000 times 'd'.
    return std::to_string(number) + std::string(20'000 + number % 7 * 30'000, static_cast<char>('a' + number % 26));
}

/// Saves one game after another, and reports the number of each that has been stored.
[[noreturn]] void SaveUntilKilled(const fs::path& file, int number, int report) {
    SqliteSettings store(file);
    do {
        // The number is reported after the save has returned, so the file can be one game ahead of
        // the last report but not behind it.
        store.SetString("game", SavedGame(++number));
    } while (write(report, &number, sizeof number) > 0);
    _exit(1);
}

TEST_F(Settings, AKillAtAnyMomentLeavesTheOldGameOrTheNew) {
    // A fixed seed gives the same series of delays in each run.
    std::mt19937 random(1);
    int stored = 0;
    SqliteSettings(file).SetString("game", SavedGame(stored));
    for (int round = 0; round < 200; ++round) {
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) SaveUntilKilled(file, stored, reports[1]);
        // With the parent's copy closed, the child's death ends the pipe, and hear() then returns
        // false instead of blocking.
        close(reports[1]);
        const auto hear = [&] { return read(reports[0], &stored, sizeof stored) > 0; };

        // Some kills strike while the file is being opened; most, after a first save.
        if (round % 10 != 0) hear();
        usleep(random() % 5000);
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        // Takes in the reports written before the kill; the last one read stays in `stored`.
        while (hear()) {
        }
        close(reports[0]);

        const std::string found = SqliteSettings(file).GetString("game");
        // The kill fell between a save and its report. Counting that game keeps the next round's
        // numbers in step with the file.
        if (found == SavedGame(stored + 1)) ++stored;
        ASSERT_TRUE(found == SavedGame(stored)) << "after kill " << round;
    }
    // 180 of the 200 rounds wait for a first report, and each such report raises the number by at
    // least one.
    EXPECT_GE(stored, 180);
    EXPECT_EQ(log.Text(), "");
}

}  // namespace
}  // namespace Solitaire::Testing
