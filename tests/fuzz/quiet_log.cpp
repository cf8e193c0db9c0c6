#include <spdlog/spdlog.h>

namespace {

// Nearly every input is refused, and logging each refusal would take most of the time and bury the findings.
[[maybe_unused]] const bool kQuiet = (spdlog::set_level(spdlog::level::off), true);

}  // namespace
