/*
 * Runs the built programs `solitaire` and `solitaire-drive` as child processes of a shell and
 * judges them from outside, by exit code, by what they print and by the files they leave. Run()
 * confines a command to the test's scratch folder, which doubles as the XDG data home, so the
 * programs' data folder is `solitaire` inside it. Its two output files are read back into an
 * Ending once the shell has ended. Files that a test writes to the scratch folder stay there
 * between its runs, and several tests build on that.
 */
#include <fstream>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "app/game.h"
#include "platform/files.h"
#include "support/service/test_service.h"

namespace Solitaire::Testing {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

struct Programs : ::testing::Test, ScratchFolder {
    struct Ending {
        int exitCode;
        std::string output, errors;
    };

    /// Runs a shell command in the scratch folder, with no display, and with the programs of `bin` on the path.
    Ending Run(const std::string& command) const {
        // The brackets around the command make the redirections hold for the whole of it,
        // pipelines included. A program that reads its input gets the end of it at once, unless
        // the command pipes something in.
        const std::string line = "cd '" + Folder().string() + "' && unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER && " +
                                 "export XDG_DATA_HOME=\"$PWD\" XDG_RUNTIME_DIR=\"$PWD\" PATH='" + bin.string() +
                                 "':\"$PATH\" && (" + command + ") </dev/null >out 2>err";
        // The status is that of the last program in a pipeline, so `echo ... | solitaire-drive`
        // reports how the driver ended and not `echo`.
        const int status = std::system(line.c_str());
        return {WEXITSTATUS(status), *Platform::ReadFile(Folder() / "out"), *Platform::ReadFile(Folder() / "err")};
    }

    // The programs are looked for beside the running test executable, so they have to be built
    // into the same folder.
    const fs::path bin = fs::read_symlink("/proc/self/exe").parent_path();
};

TEST_F(Programs, WhatKeepsThemFromStartingIsSaidInOneLine) {
    std::ofstream(Folder() / "bad.json") << R"({"colour": 1})";
    // Apart from its 300 KiB of blanks this is a valid empty object, so its content gives no
    // ground for a refusal.
    std::ofstream(Folder() / "big.json") << "{" << std::string(300 * 1024, ' ') << "}";
    // In a raw string the `\r\n` reaches the file as JSON escapes. The line break appears once the
    // value is decoded, and must not split the message that names the key.
    std::ofstream(Folder() / "path.json") << R"({"paths": {"free_game": "game/find/free\r\n"}})";
    std::ofstream(Folder() / "file") << "";
    // Nothing writes to this pipe, so a program that simply opened it for reading would wait
    // forever and hang the test.
    ASSERT_EQ(Run("mkfifo pipe").exitCode, 0);
    fs::create_directories(Folder() / "bin");
    fs::create_directories(Folder() / "share/solitaire");
    // A copy of the program with its own `share/solitaire` beside it: the list there names a
    // sprite that does not exist, which the last case expects to be reported. That case runs it by
    // its path, as the bare name would find the built one.
    fs::copy(bin / "solitaire", Folder() / "bin");
    std::ofstream(Folder() / "share/solitaire/contents.txt") << "Sprites/lost.png\n";

    // The command, its exit code and a text that the message must contain. The cases expect 2
    // where an option or the configuration is refused, and 1 where the arguments are fine but the
    // game cannot start.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"solitaire --config bad.json", 2, "colour"},
        {"solitaire --config absent.json", 2, "absent.json"},
        {"solitaire --fast", 2, "--fast"},
        {"solitaire --data-dir ''", 2, "--data-dir"},
        {"solitaire --config ''", 2, "--config"},
        {"solitaire --config /dev/zero", 2, "--config"},
        {"solitaire --config pipe", 2, "--config"},
        {"solitaire --config .", 2, "--config"},
        {"solitaire --config big.json", 2, "--config"},
        {"solitaire --config path.json", 2, "paths.free_game"},
        {"solitaire --data-dir file", 2, "--data-dir"},
        {"solitaire --data-dir /proc/1/x", 2, "--data-dir"},
        {"solitaire --data-dir \"$(printf 'a\\nb')\"", 2, "--data-dir"},
        {"solitaire-drive --data-dir file/x", 2, "--data-dir"},
        {"solitaire-drive --data-dir ''", 2, "--data-dir"},
        {"solitaire-drive --config bad.json", 2, "colour"},
        {"solitaire-drive --size 540", 2, "--size"},
        {"solitaire-drive --size 0x0", 2, "--size"},
        {"solitaire-drive --seed many", 2, "--seed"},
        {"ASAN_OPTIONS=detect_leaks=0 solitaire", 1, "no display"},
        {"bin/solitaire", 1, "Sprites/lost.png"},
    };
    for (const auto& [command, exitCode, reason] : cases) {
        const Ending ending = Run(command);
        EXPECT_EQ(ending.exitCode, exitCode) << command;
        EXPECT_THAT(ending.errors, HasSubstr(reason)) << command;
        // Exactly one line break means one message and no more, even where the name at fault
        // contains a line break itself, as the folder `a\nb` does.
        EXPECT_EQ(std::ranges::count(ending.errors, '\n'), 1) << ending.errors;
    }
}

TEST_F(Programs, ASecondGameOnAFolderInUseSaysSoAndStops) {
    fs::create_directory(Folder() / "solitaire");
    // The folder stays taken while this value lives, so it has to outlast both runs below.
    const auto inUse = App::DataFolder::Open(Folder() / "solitaire");
    ASSERT_TRUE(inUse) << inUse.Error();
    for (const char* program : {"solitaire", "solitaire-drive"}) {
        const Ending ending = Run(program);
        EXPECT_EQ(ending.exitCode, 1) << program;
        // The whole output is compared, so nothing else may be printed, and the message starts
        // with the name of the program that was run.
        EXPECT_EQ(ending.errors,
                  fmt::format("{}: another game is using the data folder {}/solitaire\n", program, Folder().string()));
    }
}

TEST_F(Programs, ADataFolderMovedAndLinkedToByItsOwnerIsFollowed) {
    const Ending ending = Run("mkdir -m 700 moved && ln -s moved solitaire && echo 'wait 0.1' | solitaire-drive");
    EXPECT_EQ(ending.exitCode, 0) << ending.errors;
    EXPECT_TRUE(fs::is_regular_file(Folder() / "moved" / "settings.db"));
    // The link must still be a link: a program that put a real folder in its place would also run
    // without error, but would leave the data in two places.
    EXPECT_TRUE(fs::is_symlink(Folder() / "solitaire"));
}

TEST_F(Programs, TheDriverAnswersEveryLineAndKeepsItsDataPrivate) {
    // With a umask of 0 the system takes no permissions away, so the private modes below must come
    // from the program itself. The three lines of input cover an empty one, a file name with a
    // space and a last line without a line break.
    const Ending ending = Run(R"(umask 0 && printf 'wait 0.1\n\nshot a b.png' | solitaire-drive --size 90x160)");
    EXPECT_EQ(ending.exitCode, 0) << ending.errors;
    EXPECT_EQ(ending.output, R"({"ok":true}
{"ok":false,"error":"unknown command \"\""}
{"ok":true}
)");
    EXPECT_TRUE(fs::exists(Folder() / "a b.png"));
    // The shell sorts what `*` matches, which makes the order of the list dependable.
    const std::string privateModes = "700 .\n600 device.key\n600 lock\n600 settings.db\n600 solitaire.log\n";
    EXPECT_EQ(Run("cd solitaire && stat -c '%a %n' . *").output, privateModes);

    // Files found open to others, as a copy or an unpacked backup may leave them, are closed again.
    EXPECT_EQ(Run("chmod 777 solitaire && chmod 666 solitaire/* && solitaire-drive").exitCode, 0);
    // The run before this had no commands to read, so starting the driver is enough to restore the
    // modes.
    EXPECT_EQ(Run("cd solitaire && stat -c '%a %n' . *").output, privateModes);
}

}  // namespace
}  // namespace Solitaire::Testing
