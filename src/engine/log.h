#pragma once

#include <string_view>

#include <fmt/core.h>

/// The game's log. Lines go to spdlog's default logger, which the host sets up. Text from outside is passed as an
/// argument, never as the format: `Log::Info("{}", body)`.
namespace Solitaire::Log {

enum class Level { Debug, Info, Warning, Error };

void Write(Level level, fmt::string_view format, fmt::format_args arguments);

/// Off by default, and then not even formatted.
template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... arguments) {
    Write(Level::Debug, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... arguments) {
    Write(Level::Info, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... arguments) {
    Write(Level::Warning, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... arguments) {
    Write(Level::Error, format, fmt::make_format_args(arguments...));
}

}  // namespace Solitaire::Log
