/*
 * Plays the game and shows a refusal to start in a message window.
 */
#include "app/game_start.h"
#include "platform/window/window.h"

int main(int argc, char** argv) {
    return Solitaire::App::PlayFromCommandLine(argc, argv, [](const std::string& reason) {
        Solitaire::Platform::ShowMessage("Solitaire cannot start", reason);
    });
}
