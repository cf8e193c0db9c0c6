#pragma once

#include <cstdio>
#include <functional>
#include <string>

#include <CLI/CLI.hpp>

#include "app/config.h"
#include "app/data_folder_check.h"
#include "app/game_setup.h"
#include "platform/files.h"
#include "platform/url.h"

namespace Solitaire::App {

/// The flags that the game and the driver share. It is slow to compile, so only a main.cpp includes it.
class CommandLine : public CLI::App {
public:
    static constexpr int kCannotRun = 1, kBadUsage = 2;

    CommandLine(const std::string& program, const std::string& description) : CLI::App(description, program) {
        add_option("--config", _configFile, "JSON that overrides the built-in configuration")
            ->type_name("FILE")
            ->check(CLI::Validator(
                [](const std::string& file) { return file.empty() ? "must name a file" : std::string(); }, ""));
        add_option("--data-dir", _dataFolder, "Where settings, the log and the device's key are kept")
            ->type_name("DIR")
            ->check(CLI::Validator(
                [](const std::string& folder) { return folder.empty() ? "must name a folder" : std::string(); }, ""));
    }

    /// Fills in `setup`, or returns the exit code with which the program is to end at once.
    std::optional<int> Read(int argc, char** argv, GameSetup& setup) {
        try {
            parse(argc, argv);
        } catch (const CLI::Success& request) {
            return exit(request);
        } catch (const CLI::ParseError& error) {
            return Fail(error.what(), kBadUsage);
        }
        auto config = LoadConfig(_configFile);
        if (!config) return Fail(config.Error(), kBadUsage, /*playerCanAct=*/true);
        setup.config = std::move(*config);
        const bool named = !_dataFolder.empty();
        const std::filesystem::path folder = named ? std::filesystem::path(_dataFolder) : Platform::DefaultDataFolder();
        auto checked = CheckDataFolder(folder);
        if (!checked) {
            std::string name = named ? "--data-dir" : "the data folder";
            if (!Platform::HasControlCharacters(folder.string())) name += " " + folder.string();
            return Fail(name + " " + checked.Error(), kBadUsage, /*playerCanAct=*/true);
        }
        setup.dataFolder = std::move(*checked);
        return std::nullopt;
    }

    /// Says in one line why the program ends, and returns `exitCode`. A reason that the player can act on is also
    /// handed to `showRefusal`, since a game started from the desktop has no terminal to say it in.
    int Fail(const std::string& reason, int exitCode = kCannotRun, bool playerCanAct = false) const {
        std::fprintf(stderr, "%s: %s\n", get_name().c_str(), reason.c_str());
        if (playerCanAct && showRefusal) showRefusal(reason);
        return exitCode;
    }

    /// Empty for a program that is only started from a terminal.
    std::function<void(const std::string&)> showRefusal;

private:
    std::string _configFile, _dataFolder;
};

}  // namespace Solitaire::App
