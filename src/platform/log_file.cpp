#include "platform/log_file.h"

#include <fcntl.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include "platform/files.h"

namespace Solitaire::Platform {
namespace {

constexpr std::size_t kMaxBytes = 2 << 20;
constexpr std::size_t kOlderFiles = 2;

}  // namespace

LogFile::LogFile(const std::filesystem::path& file) : _previous(spdlog::default_logger()) {
    const auto logger = std::make_shared<spdlog::logger>("solitaire");
    const auto aside = SetAsideUnlessRegular(file);
    try {
        spdlog::file_event_handlers handlers;
        // The sink opens the file by its name, and so would append to whatever a link there points to, or wait on a
        // named pipe.
        handlers.before_open = [](const std::string& name) {
            MakePrivateFile(name);
            if (!IsRegularOrAbsent(name)) throw spdlog::spdlog_ex(name + " is no regular file");
        };
        // Applications that the game starts, such as the browser, are not to write to it.
        handlers.after_open = [](const std::string&, std::FILE* stream) { fcntl(fileno(stream), F_SETFD, FD_CLOEXEC); };
        logger->sinks() = {
            std::make_shared<spdlog::sinks::rotating_file_sink_st>(file, kMaxBytes, kOlderFiles, false, handlers)};
    } catch (const spdlog::spdlog_ex& failure) {
        logger->sinks() = {std::make_shared<spdlog::sinks::stderr_sink_st>()};
        logger->warn("The log is not being kept: {}", failure.what());
    }
    logger->set_pattern("%Y-%m-%d %T.%e %l: %v");
    logger->flush_on(spdlog::level::info);
    spdlog::set_default_logger(logger);
    if (aside) ReportSetAside(file, *aside);
}

LogFile::~LogFile() {
    spdlog::set_default_logger(_previous);
}

}  // namespace Solitaire::Platform
