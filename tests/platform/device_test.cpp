#include <fstream>
#include <set>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/desktop_device.h"
#include "platform/file_assets.h"
#include "platform/files.h"
#include "platform/sodium_crypto.h"
#include "platform/url.h"
#include "support/engine/log_capture.h"
#include "support/service/test_service.h"

namespace Solitaire::Testing {
namespace {

using namespace Platform;
namespace fs = std::filesystem;

TEST(SodiumCrypto, OnlyTheDeviceThatSealedASecretOpensIt) {
    const ScratchFolder data;
    const SodiumCrypto device(data.Folder() / "a"), restarted(data.Folder() / "a"), stranger(data.Folder() / "b");
    EXPECT_EQ(restarted.DeviceIdentifier(), device.DeviceIdentifier());
    EXPECT_NE(stranger.DeviceIdentifier(), device.DeviceIdentifier());

    std::string sealed = device.Seal("token");
    EXPECT_THAT(device.DecodeBase64(sealed).value(), ::testing::Not(::testing::HasSubstr("token")));
    EXPECT_EQ(restarted.Unseal(sealed), "token");
    EXPECT_EQ(restarted.Unseal(device.Seal("")), "");
    EXPECT_FALSE(stranger.Unseal(sealed));
    sealed[40] = sealed[40] == 'A' ? 'B' : 'A';
    for (const std::string& bad : {sealed, std::string(), std::string("AAAA"), std::string("not Base64")}) {
        EXPECT_FALSE(device.Unseal(bad)) << bad;
    }
    EXPECT_EQ(device.EncodeBase64("\xFB\xFF"), "+/8=");
}

TEST(SodiumCrypto, ADamagedKeyIsSetAsideAndReplacedForGood) {
    const ScratchFolder data;
    const LogCapture log;
    const auto file = data.Folder() / "device.key";
    std::ofstream(file) << "short";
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
            if (fork() != 0) continue;
            char go = 0;
            close(start[1]);
            if (read(start[0], &go, 1) != 0) _exit(1);
            const std::string identifier = SodiumCrypto(data.Folder() / "device.key").DeviceIdentifier();
            _exit(write(report[1], identifier.data(), identifier.size()) == std::ssize(identifier) ? 0 : 1);
        }
        // Closing the pipe lets them all go at once.
        close(start[0]);
        close(start[1]);
        close(report[1]);
        std::string identifiers;
        char block[512];
        for (ssize_t count; (count = read(report[0], block, sizeof block)) > 0;) identifiers.append(block, count);
        close(report[0]);
        while (wait(nullptr) > 0) {
        }

        std::set<std::string> devices;
        for (std::size_t at = 0; at < identifiers.size(); at += 32) devices.insert(identifiers.substr(at, 32));
        EXPECT_EQ(identifiers.size(), 32u * kGames) << "round " << round;
        EXPECT_EQ(devices.size(), 1u) << "round " << round;
        EXPECT_EQ(std::distance(fs::directory_iterator(data.Folder()), {}), 1) << "round " << round;
    }
}

TEST(DesktopDevice, OpensOnlyWebAndMailAddressesAndLogsNone) {
    struct Browserless : DesktopDevice {
        using DesktopDevice::DesktopDevice;
        bool Launch(const std::string& url) override {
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
    EXPECT_FALSE(log.Contains("secret"));
}

TEST(DesktopDevice, TheOpenerPrintsNothingAndItsFailureIsReported) {
    const ScratchFolder scratch;
    const std::string path = std::getenv("PATH");
    setenv("PATH", scratch.Folder().c_str(), 1);
    const std::string url = "https://example.com/deposit/secret";
    const std::pair<const char*, bool> openers[] = {
        {"echo \"$1\" >\"${0%/*}/taken\"; echo \"$1\"; echo \"$1\" >&2", true},
        {"echo \"opening $1 failed\" >&2; exit 3", false},
        {nullptr, false},
    };
    for (const auto& [script, opens] : openers) {
        const auto opener = scratch.Folder() / "xdg-open";
        std::filesystem::remove(opener);
        if (script) {
            std::ofstream(opener) << "#!/bin/sh\n" << script << "\n";
            std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
        }
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(DesktopDevice("id", "").OpenUrl(url), opens) << (script ? script : "no opener");
        const std::string printed = ::testing::internal::GetCapturedStdout() + ::testing::internal::GetCapturedStderr();
        EXPECT_THAT(printed, ::testing::Not(::testing::HasSubstr("secret")));
    }
    EXPECT_EQ(ReadFile(scratch.Folder() / "taken"), url + "\n");
    setenv("PATH", path.c_str(), 1);
}

TEST(FileAssets, FindsWhatIsShippedAndNothingOutsideIt) {
    auto assets = FileAssets::OfThisProgram();
    ASSERT_TRUE(assets) << assets.Error();
    EXPECT_EQ(assets->PictureSize("Sprites/Ui/logo"), Vec2(512));
    EXPECT_EQ(assets->List("Sprites/Avatars").at(0), "avatar1");
    EXPECT_TRUE(assets->ReadText("contents.txt"));
    EXPECT_FALSE(assets->PictureSize("Sprites/none"));
    EXPECT_FALSE(assets->ReadText("../solitaire/contents.txt"));
    EXPECT_FALSE(assets->ReadText("/etc/passwd"));
    EXPECT_THAT(assets->List("/"), ::testing::IsEmpty());
}

}  // namespace
}  // namespace Solitaire::Testing
