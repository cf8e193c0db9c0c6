#pragma once

#include "app/command_line.h"
#include "app/windowed_game.h"

namespace Solitaire::App {

/// Plays the game in its window as its command line says, and returns the program's exit code. A reason not to start
/// that the player can act on (a folder in use or unusable, a bad configuration) goes to `showRefusal` as well as to
/// the standard error. It is as slow to compile as the command line.
inline int PlayFromCommandLine(int argc, char** argv, std::function<void(const std::string&)> showRefusal) {
    GameSetup setup;
    CommandLine commandLine("solitaire", "Klondike matches online; Klondike, Spider and FreeCell offline.");
    commandLine.showRefusal = std::move(showRefusal);
    commandLine.add_flag("--dev-hub", setup.devHub, "Start in the developer hub");
    commandLine.set_version_flag("--version", "solitaire " SOLITAIRE_VERSION);
    if (const auto exitCode = commandLine.Read(argc, argv, setup)) return *exitCode;

    const auto failure = PlayInWindow(setup);
    return failure ? commandLine.Fail(failure->message, CommandLine::kCannotRun, failure->playerCanAct) : 0;
}

}  // namespace Solitaire::App
