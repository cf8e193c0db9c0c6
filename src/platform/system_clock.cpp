/*
 * Turns the current UTC time into a calendar date in the machine's time zone.
 */
#include "platform/system_clock.h"

#include <ctime>

namespace Solitaire::Platform {

std::chrono::year_month_day SystemClock::LocalDate() const {
    const std::time_t now = std::chrono::system_clock::to_time_t(UtcNow());
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0, so 124 and 0 give January 2024.
    return std::chrono::year(local.tm_year + 1900) / (local.tm_mon + 1) / local.tm_mday;
}

}  // namespace Solitaire::Platform
