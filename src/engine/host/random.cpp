/*
 * Both ranges draw from one generator, so the order of calls decides each result.
 */
#include "engine/host/random.h"

#include <random>

namespace Solitaire {

struct Random::Generator : std::mt19937_64 {
    using std::mt19937_64::mt19937_64;
};

Random::Random(std::uint64_t seed) : _generator(std::make_unique<Generator>(seed)) {}

// Defined here, where Generator is complete, as unique_ptr needs to delete it.
Random::~Random() = default;

int Random::Range(int min, int end) {
    // The distribution includes both ends: Range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution(min, end - 1)(*_generator);
}

float Random::Range(float min, float max) {
    return min + (max - min) * std::uniform_real_distribution<float>()(*_generator);
}

}  // namespace Solitaire
