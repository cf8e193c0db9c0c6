/*
 * Tests the desktop's parts with real files, processes and descriptors: the device key, the
 * opening of addresses, the shipped assets, and what a started program inherits. Tests that write
 * do so in a ScratchFolder of their own. Several read /proc/self/fd or use pidfd_open, so they
 * need Linux. The opener test changes PATH for the whole process and puts it back as its last
 * step, so nothing else in the process may rely on PATH meanwhile.
 */
#include <fstream>
#include <set>
#include <sstream>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/log.h"
#include "fetch.h"
#include "platform/desktop_device.h"
#include "platform/file_assets.h"
#include "platform/files.h"
#include "platform/log_file.h"
#include "platform/sodium_crypto.h"
#include "platform/sqlite_settings.h"
#include "platform/url.h"
#include "scripted_peer.h"
#include "support/engine/log_capture.h"
#include "support/service/test_service.h"

namespace Solitaire::Testing {
namespace {

using namespace Platform;
namespace fs = std::filesystem;

TEST(SodiumCrypto, OnlyTheDeviceThatSealedASecretOpensIt) {
    const ScratchFolder data;
    // Two objects share the key file a, as when the game starts again, and the third has its own,
    // so equal and different keys are both covered.
    const SodiumCrypto device(data.Folder() / "a"), restarted(data.Folder() / "a"), stranger(data.Folder() / "b");
    EXPECT_EQ(restarted.DeviceIdentifier(), device.DeviceIdentifier());
    EXPECT_NE(stranger.DeviceIdentifier(), device.DeviceIdentifier());

    std::string sealed = device.Seal("token");
    // Decodes first, because the Base64 text would not show the word even if the secret were
    // merely encoded.
    EXPECT_THAT(device.DecodeBase64(sealed).value(), ::testing::Not(::testing::HasSubstr("token")));
    EXPECT_EQ(restarted.Unseal(sealed), "token");
    // An empty secret opens as an empty string, which differs from the empty optional of a
    // refusal.
    EXPECT_EQ(restarted.Unseal(device.Seal("")), "");
    EXPECT_FALSE(stranger.Unseal(sealed));
    // Swaps one character for another that is certain to differ, so the text stays valid Base64
    // while the sealed bytes change. The sealed text must be longer than 40 characters.
    sealed[40] = sealed[40] == 'A' ? 'B' : 'A';
    for (const std::string& bad : {sealed, std::string(), std::string("AAAA"), std::string("not Base64")}) {
        EXPECT_FALSE(device.Unseal(bad)) << bad;
    }
    // The bits 111110 111111 1111 give 62, 63 and, filled up with two zeros, 60: +, / and 8, then
    // one = as padding. The alphabet for URLs would give - and _ instead.
    EXPECT_EQ(device.EncodeBase64("\xFB\xFF"), "+/8=");
}

TEST(SodiumCrypto, ADamagedKeyIsSetAsideAndReplacedForGood) {
    const ScratchFolder data;
    const LogCapture log;
    const auto file = data.Folder() / "device.key";
    std::ofstream(file) << "short";
    // The first object sets the short key aside and makes a new one. The second must read that new
    // key, or the identifier would change and the log would tell of damage twice.
    const std::string identifier = SodiumCrypto(file).DeviceIdentifier();
    EXPECT_EQ(SodiumCrypto(file).DeviceIdentifier(), identifier);
    EXPECT_EQ(ReadFile(file.string() + ".damaged-1"), "short");
    EXPECT_EQ(log.Count("damaged"), 1);
}

TEST(SodiumCrypto, GamesStartedTogetherOnAnEmptyFolderAreOneDevice) {
    constexpr int kGames = 6;
    for (int round = 0; round < 10; ++round) {
        const ScratchFolder data;
        int start[2], report[2];
        ASSERT_EQ(pipe(start), 0);
        ASSERT_EQ(pipe(report), 0);
        for (int game = 0; game < kGames; ++game) {
            // The parent goes on to the next game. A child runs the lines below and leaves by
            // _exit, so it never returns to the loop or deletes the shared folder.
            if (fork() != 0) continue;
            char go = 0;
            close(start[1]);
            // Returns 0 only at the end of the pipe, which comes when every copy of the writing
            // end is closed. That is why each child closes its own copy first.
            if (read(start[0], &go, 1) != 0) _exit(1);
            const std::string identifier = SodiumCrypto(data.Folder() / "device.key").DeviceIdentifier();
            _exit(write(report[1], identifier.data(), identifier.size()) == std::ssize(identifier) ? 0 : 1);
        }
        // Closing the pipe lets them all go at once.
        close(start[0]);
        close(start[1]);
        // Without this the loop below would never see the end of the pipe, since the parent itself
        // would still hold a writing end.
        close(report[1]);
        std::string identifiers;
        char block[512];
        for (ssize_t count; (count = read(report[0], block, sizeof block)) > 0;) identifiers.append(block, count);
        close(report[0]);
        while (wait(nullptr) > 0) {
        }

        std::set<std::string> devices;
        // Each identifier is 32 characters, written in one call that a pipe keeps whole, so the
        // text can be cut at multiples of 32. Six games give 192 characters, and a child that
        // failed would leave fewer.
        for (std::size_t at = 0; at < identifiers.size(); at += 32) devices.insert(identifiers.substr(at, 32));
        EXPECT_EQ(identifiers.size(), 32u * kGames) << "round " << round;
        EXPECT_EQ(devices.size(), 1u) << "round " << round;
        // Only the key itself may remain, with no temporary or set-aside file beside it.
        EXPECT_EQ(std::distance(fs::directory_iterator(data.Folder()), {}), 1) << "round " << round;
    }
}

TEST(DesktopDevice, OpensOnlyWebAndMailAddressesAndLogsNone) {
    struct Browserless : DesktopDevice {
        using DesktopDevice::DesktopDevice;
        // Records the address in place of starting a browser.
        bool Launch(const std::string& url, Action /*failed*/) override {
            launched = url;
            return true;
        }
        std::string launched;
    } device("id", "");
    const LogCapture log;
    // Every web address that the configuration takes opens, however its scheme is written.
    const std::pair<const char*, const char*> opened[] = {
        {"https://example.com/secret", "https://example.com/secret"},
        {"http://127.0.0.1/secret", "http://127.0.0.1/secret"},
        {"HTTPS://example.com/secret", "https://example.com/secret"},
        {"Https:/example.com/secret", "https:/example.com/secret"},
    };
    // The scheme is launched in lower case and the rest unchanged, even the single slash of the
    // last case.
    for (const auto& [url, launched] : opened) {
        EXPECT_TRUE(IsPrivateUrl(url)) << url;
        EXPECT_TRUE(device.OpenUrl(url)) << url;
        EXPECT_EQ(device.launched, launched);
    }
    EXPECT_TRUE(device.OpenUrl("MailTo:secret@example.com"));
    EXPECT_EQ(device.launched, "mailto:secret@example.com");
    for (const char* url : {"", "file:///secret", "--secret", "/deposit/secret", "https://example.com/\nsecret"}) {
        EXPECT_FALSE(device.OpenUrl(url)) << url;
    }
    // Every address above but the empty one contains this word, so one search covers those opened
    // and those refused.
    EXPECT_FALSE(log.Contains("secret"));
}

/// Waits for a process that is not this one's child to end.
void AwaitEnd(pid_t process) {
    // Gives a descriptor that becomes readable when the process ends, which waitpid cannot offer
    // for a process that is not a child. If the process is already gone the call fails, and there
    // is nothing to wait for.
    const int handle = static_cast<int>(syscall(SYS_pidfd_open, process, 0));
    if (handle < 0) return;
    pollfd ended{.fd = handle, .events = POLLIN};
    while (poll(&ended, 1, -1) < 0 && errno == EINTR) {
    }
    close(handle);
}

/// The descriptors in a listing of /proc/self/fd, as "number target", but for the one that read the listing.
std::set<std::string> DescriptorsIn(const std::string& listing) {
    std::set<std::string> descriptors;
    std::istringstream lines(listing);
    for (std::string line; std::getline(lines, line);) {
        // In a line ending "00:00 5 -> /dev/null" the arrow is found first, then the last space
        // before the number, which gives "5 /dev/null". Lines without an arrow, such as the total,
        // are skipped.
        const std::size_t arrow = line.find(" -> ");
        if (arrow == std::string::npos || line.substr(arrow + 4).starts_with("/proc/")) continue;
        const std::size_t number = line.rfind(' ', arrow - 1) + 1;
        descriptors.insert(line.substr(number, arrow - number) + " " + line.substr(arrow + 4));
    }
    return descriptors;
}

TEST(DesktopDevice, TheOpenerGetsNothingOfTheGamesPrintsNothingAndItsFailureIsReportedLater) {
    const ScratchFolder scratch;
    const fs::path opener = scratch.Folder() / "xdg-open", release = scratch.Folder() / "release",
                   library = scratch.Folder() / "library";
    // Copied, because setenv may invalidate the pointer that getenv returned.
    const std::string path = std::getenv("PATH");
    // With only the scratch folder on PATH, the script is the one xdg-open that can be found, and
    // the last case finds none. The script sets a PATH of its own to reach ls.
    setenv("PATH", scratch.Folder().c_str(), 1);
    // As a file of a library's that was opened without closing it on exec.
    const int open = ::open(library.c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(open, 0);
    // Opening a FIFO blocks until its other end is opened too, which holds the script at its read
    // until the test writes.
    ASSERT_EQ(mkfifo(release.c_str(), 0600), 0);
    const std::string url = "https://example.com/deposit/secret";
    struct Case {
        const char* script;
        bool starts, fails;
    };
    // Each waits until it is released, as one that has become the browser would run on.
    const Case openers[] = {
        {"echo \"$1\" >\"${0%/*}/taken\"; echo \"$1\"; echo \"$1\" >&2", true, false},
        {"echo \"opening $1 failed\" >&2; exit 3", true, true},
        {nullptr, false, false},
    };
    for (const auto& [script, starts, fails] : openers) {
        SCOPED_TRACE(script ? script : "no opener");
        fs::remove(opener);
        if (script) {
            std::ofstream(opener) << "#!/bin/sh\n"
                                  << "PATH=/usr/bin:/bin\n"
                                  << "(exec ls -l /proc/self/fd >\"${0%/*}/descriptors\")\n"
                                  << "echo $$ >\"${0%/*}/pid\"; read go <\"${0%/*}/release\"\n"
                                  << script << "\n";
            fs::permissions(opener, fs::perms::owner_all);
        }
        int failures = 0;
        Referable asker;
        DesktopDevice device("id", "");
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        int early = 0;
        bool reaped = false;
        const bool started = device.OpenUrl(url, Bind(asker, [&] { ++failures; }));
        if (started) {
            // The opener is still held at the FIFO, so this Poll must not report anything yet.
            device.Poll();
            early = failures;
            // This open returns only when the script has reached its read. By then it has written
            // its pid, so the file can be read on the next line.
            std::ofstream(release) << "go\n";
            const pid_t process = std::stoi(ReadFile(scratch.Folder() / "pid").value_or("0"));
            AwaitEnd(process);
            device.Poll();
            // Signal 0 only looks the process up. One that had ended without being reaped would
            // still be found.
            reaped = kill(process, 0) == -1;
        }
        // Printed by the test itself only after the capture.
        const std::string printed = ::testing::internal::GetCapturedStdout() + ::testing::internal::GetCapturedStderr();
        EXPECT_THAT(printed, ::testing::Not(::testing::HasSubstr("secret")));
        ASSERT_EQ(started, starts);
        // When no opener can be started, the false from OpenUrl is the whole report, and the
        // callback must not run as well.
        EXPECT_EQ(failures, fails ? 1 : 0);
        if (!starts) continue;
        EXPECT_EQ(early, 0) << "reported before it ended";
        EXPECT_TRUE(reaped);
        const fs::path listing = scratch.Folder() / "descriptors";
        EXPECT_EQ(DescriptorsIn(*ReadFile(listing)),
                  (std::set<std::string>{"0 /dev/null", "1 " + listing.string(), "2 /dev/null"}));
    }
    // Only the first script writes this, and it shows that the address arrived whole as the first
    // argument.
    EXPECT_EQ(ReadFile(scratch.Folder() / "taken"), url + "\n");
    close(open);
    setenv("PATH", path.c_str(), 1);
}

std::set<int> OpenDescriptors() {
    std::set<int> open;
    for (const auto& entry : fs::directory_iterator("/proc/self/fd")) open.insert(std::stoi(entry.path().filename()));
    // The iterator's own descriptor was in the listing but is closed by now, so fcntl fails on it
    // and it is dropped.
    std::erase_if(open, [](int descriptor) { return fcntl(descriptor, F_GETFD) < 0; });
    return open;
}

TEST(DesktopDevice, NothingThatTheGameOpensIsLeftToWhatItStarts) {
    const ScratchFolder data;
    // Descriptors that the test process already had are not the game's and are left out of the
    // check.
    const std::set<int> before = OpenDescriptors();
    const LogFile log(data.Folder() / "solitaire.log");
    // Each object is used once and kept alive to the end, so that what it opens at first use is
    // open when the descriptors are listed. The peer's sockets are checked too.
    Log::Info("kept");
    SqliteSettings settings(data.Folder() / "settings.db");
    settings.SetInt("score", 1);
    const SodiumCrypto crypto(data.Folder() / "device.key");
    const ScriptedPeer peer({ScriptedPeer::Answer("200 OK", "fine")});
    CurlHttp http;
    EXPECT_EQ(Fetch(http, {.url = peer.Url()}).state, RequestState::Finished);

    for (const int open : OpenDescriptors()) {
        if (before.contains(open)) continue;
        std::error_code gone;
        const auto target = fs::read_symlink("/proc/self/fd/" + std::to_string(open), gone);
        EXPECT_NE(fcntl(open, F_GETFD) & FD_CLOEXEC, 0) << target;
    }
}

TEST(FileAssets, FindsWhatIsShippedAndNothingOutsideIt) {
    auto assets = FileAssets::OfThisProgram();
    ASSERT_TRUE(assets) << assets.Error();
    EXPECT_EQ(assets->PictureSize("Sprites/Ui/logo"), Vec2(512));
    EXPECT_EQ(assets->List("Sprites/Avatars").at(0), "avatar1");
    EXPECT_TRUE(assets->ReadText("contents.txt"));
    EXPECT_FALSE(assets->PictureSize("Sprites/none"));
    // A path that climbs with .. or starts at the root gives no text, and listing the root gives
    // an empty list.
    EXPECT_FALSE(assets->ReadText("../solitaire/contents.txt"));
    EXPECT_FALSE(assets->ReadText("/etc/passwd"));
    EXPECT_THAT(assets->List("/"), ::testing::IsEmpty());
}

}  // namespace
}  // namespace Solitaire::Testing
