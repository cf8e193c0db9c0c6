#include "app/command_line.h"
#include "app/windowed_game.h"

int main(int argc, char** argv) {
    using namespace Solitaire::App;

    GameSetup setup;
    CommandLine commandLine("solitaire", "Klondike matches online; Klondike, Spider and FreeCell offline.");
    commandLine.add_flag("--dev-hub", setup.devHub, "Start in the developer hub");
    commandLine.set_version_flag("--version", "solitaire " SOLITAIRE_VERSION);
    if (const auto exitCode = commandLine.Read(argc, argv, setup)) return *exitCode;

    const auto failure = PlayInWindow(setup);
    return failure ? commandLine.Fail(failure->message) : 0;
}
