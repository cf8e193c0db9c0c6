/*
 * Calls the game's command line entry point within the test process, with arguments that it must
 * refuse, and compares the exit code, the error output and the reasons handed to the window
 * callback. Two of the data folders are kept locked by the test itself, so both locks must be held
 * until the last case has run.
 */
#include <fstream>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <unistd.h>

#include "app/game_start.h"
#include "support/service/test_service.h"

namespace Solitaire::Testing {
namespace {

namespace fs = std::filesystem;

TEST(GameStart, ARefusalThatThePlayerCanActOnIsShownInAWindowToo) {
    const ScratchFolder scratch;
    const fs::path folder = scratch.Folder();
    std::ofstream(folder / "bad.json") << R"({"colour": 1})";
    std::ofstream(folder / "file") << "";
    fs::create_directory(folder / "held");
    const auto held = App::DataFolder::Open(folder / "held");
    ASSERT_TRUE(held) << held.Error();
    // Older games lock the folder itself.
    fs::create_directory(folder / "held-by-an-older-game");
    // A `flock` lock belongs to the opened file and not to the process, so the game is refused
    // even though it runs in the same process as this holder.
    const int older = open((folder / "held-by-an-older-game").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(flock(older, LOCK_EX | LOCK_NB), 0);

    struct Case {
        std::vector<std::string> arguments;
        int exitCode;
        /// What the window says, if there is one.
        std::string shown;
    };
    // An empty last field means that no window may appear. That is expected for an unknown option,
    // which goes to the error output alone.
    const Case cases[] = {
        {{"--config", folder / "bad.json"}, 2, (folder / "bad.json").string() + ": \"colour\" is not a known key"},
        {{"--data-dir", folder / "file"},
         2,
         "--data-dir " + (folder / "file").string() + " is not a folder and cannot be made one"},
        {{"--data-dir", folder / "held"}, 1, "another game is using the data folder " + (folder / "held").string()},
        {{"--data-dir", folder / "held-by-an-older-game"},
         1,
         "another game is using the data folder " + (folder / "held-by-an-older-game").string()},
        {{"--fast"}, 2, ""},
    };
    for (const auto& [arguments, exitCode, shown] : cases) {
        SCOPED_TRACE(arguments.front());
        std::vector<std::string> line{"solitaire"};
        line.insert(line.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        // The pointers lead into the strings of `line`, which must be complete by now: adding
        // another could move them.
        for (std::string& argument : line) argv.push_back(argument.data());
        std::vector<std::string> windows;
        ::testing::internal::CaptureStderr();
        // The callback stands in for the window and records each reason, so a second window for
        // the same refusal would fail the test too.
        const int ended = App::PlayFromCommandLine(static_cast<int>(argv.size()), argv.data(),
                                                   [&](const std::string& reason) { windows.push_back(reason); });
        const std::string errors = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(ended, exitCode);
        EXPECT_THAT(errors, ::testing::StartsWith("solitaire: "));
        if (shown.empty()) {
            EXPECT_THAT(windows, ::testing::IsEmpty());
        } else {
            // The window gets the bare reason, and the error output the same text after the
            // program's name.
            EXPECT_THAT(windows, ::testing::ElementsAre(shown));
            EXPECT_EQ(errors, "solitaire: " + shown + "\n");
        }
    }
    close(older);
}

}  // namespace
}  // namespace Solitaire::Testing
