#include "engine/log.h"

#include <cstdlib>

#include <spdlog/spdlog.h>

#include "engine/ref.h"

namespace Solitaire {

void Log::Write(Level level, fmt::string_view format, fmt::format_args arguments) {
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                     spdlog::level::err};
    const auto severity = kLevels[static_cast<int>(level)];
    spdlog::logger& logger = *spdlog::default_logger_raw();
    if (logger.should_log(severity)) logger.log(severity, spdlog::string_view_t(fmt::vformat(format, arguments)));
}

void AbortOnAbsentRef() {
    Log::Error("An absent reference was used");
    spdlog::default_logger_raw()->flush();
    std::abort();
}

}  // namespace Solitaire
