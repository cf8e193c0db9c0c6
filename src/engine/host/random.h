#pragma once

#include <cstdint>
#include <memory>

#include "engine/host/host.h"

namespace Solitaire {

/// Uniform random numbers that repeat for the same seed.
class Random {
public:
    explicit Random(std::uint64_t seed);
    ~Random();

    /// From `min` up to, but without, `end`, which must be greater.
    int Range(int min, int end);
    /// From `min` to `max`.
    float Range(float min, float max);

private:
    /// Hidden, since <random> is slow to compile.
    struct Generator;
    std::unique_ptr<Generator> _generator;
};

}  // namespace Solitaire
