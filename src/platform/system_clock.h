/*
 * Reads the time from the machine: UTC directly, and the date by its local time zone.
 */
#pragma once

#include "engine/host/clock.h"

namespace Solitaire::Platform {

class SystemClock : public Clock {
public:
    std::chrono::system_clock::time_point UtcNow() const override { return std::chrono::system_clock::now(); }
    std::chrono::year_month_day LocalDate() const override;
};

}  // namespace Solitaire::Platform
