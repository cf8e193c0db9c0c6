#pragma once

#include <chrono>

#include "engine/host/host.h"

namespace Solitaire {

/// The calendar and the time of day. Time in the game is `GameTime`.
class Clock {
public:
    virtual ~Clock() = default;

    virtual std::chrono::system_clock::time_point UtcNow() const = 0;
    virtual std::chrono::year_month_day LocalDate() const = 0;
};

}  // namespace Solitaire
