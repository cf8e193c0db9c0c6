/*
 * Starts the driver from the command line's options, then feeds it standard input line by line
 * until the input ends, and closes the game.
 */
#include <iostream>

#include "app/command_line.h"
#include "drive/commands.h"
#include "drive/driver.h"

int main(int argc, char** argv) {
    using namespace Solitaire;
    constexpr int kLargestSide = 8192;

    App::GameSetup setup;
    std::vector<int> size{540, 960};
    App::CommandLine commandLine("solitaire-drive",
                                 "The game without a window: a command a line in, a line of JSON out.");
    commandLine.add_option("--seed", setup.seed, "Makes the deals and all other chance repeat")->type_name("N");
    // "540x960" is split at the x into the two numbers, each checked against the range.
    commandLine.add_option("--size", size, "Of screenshots, in pixels")
        ->option_text("WxH")
        ->delimiter('x')
        ->expected(2)
        ->check(CLI::Range(1, kLargestSide));
    if (const auto exitCode = commandLine.Read(argc, argv, setup)) return *exitCode;

    const auto started = Drive::Driver::Start(setup, {size[0], size[1]});
    if (!started) return commandLine.Fail(started.Error());
    Drive::Driver& driver = **started;
    // The flush in endl matters to a program at the other end of a pipe, which may wait for each
    // answer before sending its next line.
    for (std::string line; std::getline(std::cin, line);) std::cout << Drive::Execute(driver, line) << std::endl;
    driver.Close();
}
