#pragma once

#include <filesystem>
#include <memory>

#include "drive/driver.h"

namespace Solitaire::Benchmarks {

/// The real game without a window or a service, showing one scene. Its store and its log are real files, in a
/// temporary folder that goes with it.
class RunningGame {
public:
    explicit RunningGame(int scene);
    ~RunningGame();

    Drive::Driver& Driver() { return *_driver; }

private:
    std::filesystem::path _dataFolder;
    std::unique_ptr<Drive::Driver> _driver;
};

}  // namespace Solitaire::Benchmarks
