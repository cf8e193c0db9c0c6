#pragma once

#include <filesystem>
#include <memory>

namespace spdlog {
class logger;
}

namespace Solitaire::Platform {

/// While it lives, the game's log goes to a private, rotated file; or to the standard error, if that cannot be opened.
class LogFile {
public:
    explicit LogFile(const std::filesystem::path& file);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

private:
    std::shared_ptr<spdlog::logger> _previous;
};

}  // namespace Solitaire::Platform
